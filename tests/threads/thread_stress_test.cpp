// Several threads at once, each with objects of its own: making and freeing objects, building
// property trees, writing and reading property texts, writing and reading form descriptions,
// freeing what another thread made, while readers share one object that nobody writes and
// the first use of some classes races. Every value is checked against a run made on one
// thread beforehand. PROPTREE_STRESS_SECONDS sets how long the mixed run lasts (scripts/stress).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <latch>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "PropList/property_list.h"
#include "platform/forms/form_reader.h"
#include "platform/forms/form_writer.h"
#include "platform/objects/class_registry.h"
#include "platform/rtti/registration.h"
#include "platform/text/numbers.h"
#include "support/string_printer.h"

namespace threadstress {

using namespace platform;
using namespace proplist;

// Names out of name order, so that a list of the set's items learns a name index.
PLATFORM_DEFINE_ENUM(TFlag, uint8_t, flZeta, flAlpha, flMid)
PLATFORM_SET(TFlags, TFlag)
PLATFORM_DEFINE_ENUM(TMood, uint8_t, mdCalm, mdBusy, mdGone)
PLATFORM_EVENT(TPingEvent, void(TObject* Sender))

class TPanel : public TPersistent {
  PLATFORM_CLASS(TPanel, TPersistent)
public:
  int32_t FSize = 0;
  TColor FColor{0};
};

// A record held by value, in a field and behind a getter and a setter: threads read a shared
// tree's records together, each getter's into a copy of the thread's own.
struct TSpot {
  int32_t X = 0;
  double Weight = 1;
};
PLATFORM_RECORD(TSpot)

class TGadget : public TComponent {
  PLATFORM_CLASS(TGadget, TComponent)
public:
  using TComponent::TComponent;
  String FCaption;
  int32_t FCount = 0;
  double FRatio = 0;
  TMood FMood = mdCalm;
  TFlags FFlags;
  TPanel FOwnPanel;
  TPanel* FPanel = &FOwnPanel;
  TGadget* FBuddy = nullptr;
  TPingEvent FOnPing;
  TSpot FSpot;
  TSpot GetAim() const { return FAim; }
  void SetAim(const TSpot& value) { FAim = value; }
  TSpot FAim;
};

class TBoard : public TComponent {
  PLATFORM_CLASS(TBoard, TComponent)
public:
  TBoard() : TComponent(nullptr) {}
  void Pinged(TObject*) {}
  String FTitle;
  TGadget* gadA = nullptr;
  TGadget* gadB = nullptr;
};

PLATFORM_PUBLISH(TPanel,
  .Property<&TPanel::FSize>(u"Size")
  .Property<&TPanel::FColor>(u"Color"))
PLATFORM_PUBLISH(TSpot,
  .Property<&TSpot::X>(u"X")
  .Property<&TSpot::Weight>(u"Weight"))
PLATFORM_PUBLISH(TGadget,
  .Property<&TGadget::FCaption>(u"Caption")
  .Property<&TGadget::FCount>(u"Count")
  .Property<&TGadget::FRatio>(u"Ratio")
  .Property<&TGadget::FMood>(u"Mood")
  .Property<&TGadget::FFlags>(u"Flags")
  .Property<&TGadget::FPanel>(u"Panel")
  .Property<&TGadget::FBuddy>(u"Buddy")
  .Property<&TGadget::FOnPing>(u"OnPing")
  .Property<&TGadget::FSpot>(u"Spot")
  .Property<&TGadget::GetAim, &TGadget::SetAim>(u"Aim"))
PLATFORM_PUBLISH(TBoard,
  .Property<&TBoard::FTitle>(u"Title")
  .Method<&TBoard::Pinged>(u"Pinged")
  .Field<&TBoard::gadA>(u"gadA")
  .Field<&TBoard::gadB>(u"gadB"))

// Classes that nothing touches before the threads start, so that their registration (and
// their enumeration's) first runs on several threads at once; the last one is refused.
PLATFORM_DEFINE_ENUM(TRaceShade, uint8_t, rsPale, rsDeep)
#define THREADSTRESS_RACER(Name)      \
  class Name : public TPersistent {   \
    PLATFORM_CLASS(Name, TPersistent) \
  public:                             \
    int32_t FLeft = 1;                \
    TRaceShade FShade = rsDeep;       \
  };                                  \
  PLATFORM_PUBLISH(Name,                  \
    .Property<&Name::FLeft>(u"Left")      \
    .Property<&Name::FShade>(u"Shade"))
THREADSTRESS_RACER(TRacerA)
THREADSTRESS_RACER(TRacerB)
THREADSTRESS_RACER(TRacerC)
#undef THREADSTRESS_RACER
class TRacerTwins : public TPersistent {
  PLATFORM_CLASS(TRacerTwins, TPersistent)
public:
  int32_t FLeft = 1;
};
PLATFORM_PUBLISH(TRacerTwins,
  .Property<&TRacerTwins::FLeft>(u"Left")
  .Property<&TRacerTwins::FLeft>(u"LEFT"))

// Every leaf of the tree as "Full.Name=text", depth first.
void Leaves(const TPropertyList& list, std::vector<String>& out) {
  for (int32_t i = 0; i < list.Count(); ++i) {
    const TProperty* p = list.Properties(i);
    if (p->Properties()->Count() > 0) Leaves(*p->Properties(), out);
    else out.push_back(p->FullName().str() + u"=" + p->GetStringValue());
  }
}

// Fills a board of two gadgets for script K through the property tree, as texts.
std::unique_ptr<TBoard> MakeBoard(int k) {
  auto board = std::make_unique<TBoard>();
  board->SetName(u"Board");
  board->gadA = NewComponent<TGadget>(board.get());
  board->gadA->SetName(u"gadA");
  board->gadB = NewComponent<TGadget>(board.get());
  board->gadB->SetName(u"gadB");
  board->FTitle = u"Board " + IntToStr(k);
  for (TGadget* gadget : {board->gadA, board->gadB}) {
    TPropertyList list(nullptr);
    list.SetRoot(board.get());
    list.SetInstance(gadget);
    list.FindProperty(u"Caption")->SetStringValue(u"Gadget " + IntToStr(k));
    list.FindProperty(u"Count")->SetStringValue(IntToStr(k * 7 - 20));
    list.FindProperty(u"Ratio")->SetStringValue(IntToStr(k) + u".25");
    list.FindProperty(u"Mood")->SetStringValue(k % 3 == 0 ? u"mdGone" : u"mdBusy");
    list.FindProperty(u"Flags.flAlpha")->SetStringValue(k % 2 ? u"True" : u"False");
    list.FindProperty(u"Flags.flMid")->SetStringValue(u"True");
    list.FindProperty(u"Panel.Size")->SetStringValue(IntToStr(k * 3));
    list.FindProperty(u"Panel.Color")->SetStringValue(k % 2 ? u"clRed" : u"$00102030");
    list.FindProperty(u"Buddy")->SetStringValue(gadget == board->gadA ? u"gadB" : u"gadA");
    list.FindProperty(u"OnPing")->SetStringValue(u"Pinged");
    list.FindProperty(u"Spot.X")->SetStringValue(IntToStr(k - 4));
    list.FindProperty(u"Spot.Weight")->SetStringValue(IntToStr(k) + u".5");
    list.FindProperty(u"Aim.X")->SetStringValue(IntToStr(k * 2));
  }
  return board;
}

// What script K gives: the leaves of both gadgets' trees and the board's form description.
struct TOutcome {
  std::vector<String> Leaves;
  String Form;
  bool operator==(const TOutcome&) const = default;
};

TOutcome Outcome(TBoard& board) {
  TOutcome outcome;
  for (TGadget* gadget : {board.gadA, board.gadB}) {
    TPropertyList list(nullptr);
    list.SetRoot(&board);
    list.SetInstance(gadget);
    Leaves(list, outcome.Leaves);
  }
  outcome.Form = WriteForm(board);
  return outcome;
}

constexpr int Scripts = 8;

// What the threads report: the count of faults and the first few.
class TFaults {
public:
  void Add(const std::string& what) {
    const std::lock_guard lock(FLock);
    if (FMessages.size() < 5) FMessages.push_back(what);
    ++FCount;
  }
  void Expect() const {
    const std::lock_guard lock(FLock);
    EXPECT_EQ(FCount, 0);
    for (const auto& m : FMessages) ADD_FAILURE() << m;
  }

private:
  mutable std::mutex FLock;
  int FCount = 0;
  std::vector<std::string> FMessages;
};

// Things made on one thread and freed on another: a tree together with its board.
struct TParcel {
  std::unique_ptr<TBoard> Board;
  std::unique_ptr<TPropertyList> List;
  std::vector<std::unique_ptr<TPersistent>> Loose;
};

class TMailbox {
public:
  void Put(TParcel parcel) {
    const std::lock_guard lock(FLock);
    FParcels.push_back(std::move(parcel));
  }
  // Frees a parcel that another thread put, if there is one.
  void FreeOne() {
    TParcel parcel;
    {
      const std::lock_guard lock(FLock);
      if (FParcels.empty()) return;
      parcel = std::move(FParcels.front());
      FParcels.erase(FParcels.begin());
    }
    parcel.List.reset();
  }

private:
  std::mutex FLock;
  std::vector<TParcel> FParcels;
};

double StressSeconds() {
  const char* text = std::getenv("PROPTREE_STRESS_SECONDS");
  return text ? std::atof(text) : 1.0;
}

// Starts the threads together, so that their first steps overlap.
class TStartLine {
public:
  explicit TStartLine(int threads) : FWaiting(threads) {}
  void Wait() {
    FWaiting.fetch_sub(1);
    while (FWaiting.load() > 0) std::this_thread::yield();
  }

private:
  std::atomic<int> FWaiting;
};

class ThreadStress : public ::testing::Test {
protected:
  static void SetUpTestSuite() { RegisterClass(TGadget::StaticClass()); }
  static void TearDownTestSuite() { UnregisterClass(TGadget::StaticClass()); }
};

// The first use of three classes, and of one whose registration is refused, on four threads
// at once; then the builders, the shared readers and the object makers run together.
TEST_F(ThreadStress, ThreadsWithObjectsOfTheirOwnAndReadersOfOneShared_AllSeeWhatOneThreadSaw) {
  std::vector<TOutcome> expected;
  for (int k = 0; k < Scripts; ++k) expected.push_back(Outcome(*MakeBoard(k)));

  // The shared object: built and listed once, never written while the threads run.
  const std::unique_ptr<TBoard> shared = MakeBoard(5);
  TPropertyList sharedList(nullptr);
  sharedList.SetRoot(shared.get());
  sharedList.SetInstance(shared->gadA);
  std::vector<String> sharedLeaves;
  Leaves(sharedList, sharedLeaves);

  constexpr int Builders = 3, Readers = 2, Makers = 1;
  constexpr int Threads = Builders + Readers + Makers;
  TFaults faults;
  TMailbox mailbox;
  TStartLine start(Threads);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(StressSeconds());
  auto running = [&] { return std::chrono::steady_clock::now() < deadline; };

  auto firstUse = [&](int t) {
    TPersistent* racer = nullptr;
    TRacerA a;
    TRacerB b;
    TRacerC c;
    racer = t % 3 == 0 ? static_cast<TPersistent*>(&a) : t % 3 == 1 ? static_cast<TPersistent*>(&b) : &c;
    TPropertyList list(nullptr);
    list.SetInstance(racer);
    if (list.Count() != 2 || list.FindProperty(u"Shade")->GetStringValue() != u"rsDeep")
      faults.Add("a class used first on several threads at once lists other properties");
    TRacerTwins twins;
    TPropertyList refused(nullptr);
    try {
      refused.SetInstance(&twins);
      faults.Add("a refused registration let a tree be built");
    } catch (const Exception&) {
    }
  };

  auto builder = [&](int t) {
    start.Wait();
    firstUse(t);
    std::mt19937 random(static_cast<unsigned>(t));
    while (running()) {
      const int k = static_cast<int>(random() % Scripts);
      std::unique_ptr<TBoard> board = MakeBoard(k);
      if (Outcome(*board) != expected[static_cast<std::size_t>(k)])
        faults.Add("a board built by script " + std::to_string(k) + " differs");
      auto copy = std::make_unique<TBoard>();
      ReadForm(*copy, expected[static_cast<std::size_t>(k)].Form);
      if (Outcome(*copy) != expected[static_cast<std::size_t>(k)])
        faults.Add("a board read back from its form differs");
      if (TObject::FindObject(copy->gadB->ObjectNumber()) != copy->gadB)
        faults.Add("a live gadget is not found by its number");
      TParcel parcel;
      parcel.List = std::make_unique<TPropertyList>(nullptr);
      parcel.List->SetRoot(board.get());
      parcel.List->SetInstance(board->gadB);
      parcel.Board = std::move(board);
      mailbox.Put(std::move(parcel));
      mailbox.FreeOne();
    }
  };

  auto reader = [&](int t) {
    start.Wait();
    firstUse(t);
    while (running()) {
      std::vector<String> leaves;
      Leaves(sharedList, leaves);
      if (leaves != sharedLeaves) faults.Add("a reader of the shared object saw other texts");
      const TProperty* flag = sharedList.FindProperty(u"Flags.flAlpha");
      if (!flag || flag->GetStringValue() != u"True") faults.Add("a reader did not find the shared set element");
      if (TObject::FindObject(shared->gadA->ObjectNumber()) != shared->gadA)
        faults.Add("the shared gadget is not found");
      if (WriteForm(*shared) != WriteForm(*shared)) faults.Add("the shared board's form description changed");
    }
  };

  auto maker = [&](int t) {
    start.Wait();
    firstUse(t);
    std::mt19937 random(static_cast<unsigned>(100 + t));
    std::vector<std::unique_ptr<TPersistent>> alive;
    while (running()) {
      for (int i = 0; i < 200; ++i) alive.push_back(std::make_unique<TPersistent>());
      std::shuffle(alive.begin(), alive.end(), random);
      for (const auto& object : alive)
        if (TObject::FindObject(object->ObjectNumber()) != object.get()) faults.Add("a live object is not found");
      TParcel parcel;
      for (int i = 0; i < 150; ++i) {
        parcel.Loose.push_back(std::move(alive.back()));
        alive.pop_back();
      }
      mailbox.Put(std::move(parcel));
      mailbox.FreeOne();
    }
  };

  // A failure that escapes a thread is reported, not left to end the process.
  auto guarded = [&](auto body, int t) {
    return [&faults, body, t] {
      try {
        body(t);
      } catch (const std::exception& e) {
        faults.Add(std::string("thread ") + std::to_string(t) + ": " + e.what());
      }
    };
  };
  std::vector<std::thread> threads;
  for (int t = 0; t < Builders; ++t) threads.emplace_back(guarded(builder, t));
  for (int t = Builders; t < Builders + Readers; ++t) threads.emplace_back(guarded(reader, t));
  for (int t = Builders + Readers; t < Threads; ++t) threads.emplace_back(guarded(maker, t));
  for (auto& thread : threads) thread.join();
  faults.Expect();
}

// Records that point to their own type and to each other, whose blocks name those pointers:
// the first uses race from several threads at once.
struct Beta;
struct Alpha {
  std::unique_ptr<Beta> Child;
  int32_t X = 0;
};
struct Beta {
  Alpha* Back = nullptr;
  std::unique_ptr<Beta> Next;
  std::optional<int32_t> Y;
};
PLATFORM_PUBLISH(Alpha, .Property<&Alpha::Child>(u"Child").Property<&Alpha::X>(u"X"))
PLATFORM_PUBLISH(Beta, .Property<&Beta::Back>(u"Back").Property<&Beta::Next>(u"Next").Property<&Beta::Y>(u"Y"))

TEST(ThreadFirstUse, RecordsPointingToEachOther_ArePublishedOnceWhicheverThreadComesFirst) {
  constexpr int Threads = 8;
  std::latch start(Threads);
  TFaults faults;
  std::vector<std::thread> threads;
  for (int t = 0; t < Threads; ++t) {
    threads.emplace_back([&, t] {
      start.arrive_and_wait();
      try {
        if (t % 3 == 0) (void)ClassOf<Beta>()->Properties();
        else if (t % 3 == 1) (void)TypeInfo<std::unique_ptr<Beta>>();
        Alpha alpha;
        alpha.Child = std::make_unique<Beta>();
        alpha.Child->Back = &alpha;
        const auto instance = InstanceOf(alpha);
        TPropertyList list(nullptr);
        list.SetInstance(instance.get());
        list.FindProperty(u"Child.Y")->SetAsString(u"7");
        if (alpha.Child->Y != 7) faults.Add("a write through the pointer was lost");
        if (list.FindProperty(u"Child.Back")->Properties()->Count() != 0)
          faults.Add("the record above was listed again");
        if (TypeInfo<Beta*>()->Data.ClassType != ClassOf<Beta>()) faults.Add("two class records for one record");
      } catch (const std::exception& e) {
        faults.Add(std::string("thread ") + std::to_string(t) + ": " + e.what());
      }
    });
  }
  for (auto& thread : threads) thread.join();
  faults.Expect();
  EXPECT_EQ(ClassOf<Beta>()->ClassName(), u"Beta");
  EXPECT_EQ(TypeInfo<std::unique_ptr<Beta>>()->Name, u"unique_ptr<Beta>");
}

} // namespace threadstress
