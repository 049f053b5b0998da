/*
 * Checks that published properties can be listed, found by name, read and written through type
 * information alone. Two persistent classes, one derived from the other, are registered by
 * PLATFORM_PUBLISH; the tests fetch a property record by way of a class or an object, then hand
 * record and object together to the Get and Set functions. Which record a look-up returns decides
 * which field is touched. An unknown name gives a null record, while misuse of a record raises
 * EPropertyError and leaves the object as it was.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/objects/strings.h"
#include "platform/rtti/registration.h"
#include "platform/rtti/type_service.h"
#include "support/string_printer.h"

namespace typinfotest {

using namespace platform;

// The ordinals run from 0 to 3 in this order; the tests use 4 and -1 as the nearest values
// outside.
PLATFORM_DEFINE_ENUM(TSide, uint8_t, sLeft, sTop, sRight, sBottom)
PLATFORM_EVENT(TChangeEvent, void(TObject* Sender))

class TShape : public TPersistent {
  PLATFORM_CLASS(TShape, TPersistent)
public:
  // The misuse test compares width, caption and side with these initial values to show that no
  // refused write got through.
  int32_t FWidth = 10;
  String FCaption = u"shape";
  TSide FSide = sTop;
  TShape* FNext = nullptr;
  TChangeEvent FOnChange;
  double FScale = 1.5;
};

// Publishes Width again, as another type, and adds Radius.
class TRoundShape : public TShape {
  PLATFORM_CLASS(TRoundShape, TShape)
public:
  // A second field beside the inherited FWidth. The values 20 and 10 tell which of the two a
  // record reads.
  int16_t FRoundWidth = 20;
  int32_t FRadius = 5;
};

PLATFORM_PUBLISH(TShape,
  .Property<&TShape::FWidth>(u"Width")
  .Property<&TShape::FCaption>(u"Caption")
  .Property<&TShape::FSide>(u"Side")
  .Property<&TShape::FNext>(u"Next")
  .Property<&TShape::FOnChange>(u"OnChange")
  .Property<&TShape::FScale>(u"Scale"))
PLATFORM_PUBLISH(TRoundShape,
  .Property<&TRoundShape::FRoundWidth>(u"WIDTH")
  .Property<&TRoundShape::FRadius>(u"Radius"))

std::vector<String> Names(PTypeInfo info, TTypeKinds kinds, bool sorted) {
  std::vector<PPropInfo> props(static_cast<std::size_t>(GetTypeData(info)->PropCount));
  // GetPropList runs first, on the full-size vector, and returns how many records passed the
  // filter; the resize then drops the unused null slots, which the loop would otherwise
  // dereference. For TRoundShape and tkInteger, 7 slots shrink to 2.
  props.resize(static_cast<std::size_t>(GetPropList(info, kinds, props, sorted)));
  std::vector<String> names;
  for (PPropInfo p : props) names.push_back(p->Name.str());
  return names;
}

TEST(TypInfo, IsOrdinalKind_HoldsForIntegersCharactersEnumerationsAndSetsOnly) {
  // Walks every kind, so a new kind that is ordinal fails here until it joins the list below.
  for (int k = 0; k < TypeKindCount; ++k) {
    const auto kind = static_cast<TTypeKind>(k);
    const bool ordinal =
        kind == tkInteger || kind == tkChar || kind == tkWChar || kind == tkEnumeration || kind == tkSet;
    EXPECT_EQ(IsOrdinalKind(kind), ordinal) << k;
  }
}

TEST(TypInfo, GetEnumValue_MatchesNamesWithoutRegardToCase) {
  const PTypeInfo side = TypeInfo<TSide>();
  // The rows with a trailing blank and with a letter missing show that the whole name must match:
  // nothing is trimmed and a prefix is not enough.
  const std::pair<StringView, int32_t> rows[] = {{u"sLeft", 0},    {u"SLEFT", 0},   {u"sleft", 0},
                                                 {u"SbOtToM", 3},  {u"sRight", 2},  {u"", -1},
                                                 {u"sMiddle", -1}, {u"sLeft ", -1}, {u"sLef", -1}};
  for (const auto& [name, value] : rows) EXPECT_EQ(GetEnumValue(side, name), value) << ToUtf8(name);
  EXPECT_EQ(GetEnumValue(BooleanTypeInfo(), u"TRUE"), 1);
  EXPECT_EQ(GetEnumName(side, 2), u"sRight");
  EXPECT_EQ(GetEnumName(side, 4), u"");
  EXPECT_EQ(GetEnumName(side, -1), u"");
}

TEST(TypInfo, GetPropList_IncludesInheritedPropertiesAndReplacesReregisteredOnes) {
  const PTypeInfo round = TRoundShape::StaticClass()->ClassInfo();
  // Six names from TShape and two from TRoundShape make 7, not 8, because WIDTH replaces Width
  // although the case differs.
  EXPECT_EQ(GetTypeData(round)->PropCount, 7);
  EXPECT_EQ(Names(round, tkAny, true),
            (std::vector<String>{u"Caption", u"Next", u"OnChange", u"Radius", u"Scale", u"Side", u"WIDTH"}));
  // An int16_t and an int32_t property both count as tkInteger; the kind does not tell the storage
  // size.
  EXPECT_EQ(Names(round, TTypeKinds{tkInteger}, true), (std::vector<String>{u"Radius", u"WIDTH"}));
  EXPECT_EQ(Names(round, TTypeKinds{tkFloat, tkMethod}, true), (std::vector<String>{u"OnChange", u"Scale"}));
  EXPECT_EQ(GetTypeData(round)->ParentInfo, TShape::StaticClass()->ClassInfo());

  TRoundShape shape;
  // The look-up starts from the object's own class, so it finds the replacing record, with its
  // int16_t type and the value 20.
  const PPropInfo width = GetPropInfo(&shape, u"width");
  ASSERT_NE(width, nullptr);
  EXPECT_EQ(width->PropType, TypeInfo<int16_t>());
  EXPECT_EQ(GetOrdProp(&shape, width), 20);
  const PPropInfo baseWidth = GetPropInfo(TShape::StaticClass()->ClassInfo(), u"Width");
  EXPECT_EQ(GetOrdProp(&shape, baseWidth), 10); // the ancestor's record still reads its own field
}

// A name with letters beyond ASCII, whose case mapping comes from the Unicode table.
class TAccented : public TPersistent {
  PLATFORM_CLASS(TAccented, TPersistent)
public:
  int32_t FSize = 1;
};
// The sharp s stands unchanged in the other spelling that the look-up test tries; the letters
// U+00C4 and U+0424 have the lower-case partners U+00E4 and U+0444.
PLATFORM_PUBLISH(TAccented, .Property<&TAccented::FSize>(u"\u00C4u\u00DFere\u0424orm"))

TEST(TypInfo, GetPropInfo_MatchesEveryCaseOfANameAndNothingElse) {
  const PTypeInfo round = TRoundShape::StaticClass()->ClassInfo();
  const PTypeInfo accented = TAccented::StaticClass()->ClassInfo();
  // A null second column means that the name must not be found; otherwise the column holds the
  // published spelling, so wIdTh expects WIDTH. The last row passes its length of 6 because the
  // literal contains a NUL, at which a plain pointer would end the name.
  const std::pair<StringView, const char16_t*> rows[] = {
      {u"Width", u"WIDTH"},       {u"wIdTh", u"WIDTH"},
      {u"radius", u"Radius"},     {u"CAPTION", u"Caption"},
      {u"onchange", u"OnChange"}, {u"Widt", nullptr},
      {u"Widths", nullptr},       {u"", nullptr},
      {u"Width ", nullptr},       {StringView(u"Wid\0th", 6), nullptr}};
  for (const auto& [name, found] : rows) {
    const PPropInfo info = GetPropInfo(round, name);
    if (!found) {
      EXPECT_EQ(info, nullptr) << ToUtf8(name);
    } else {
      // Fatal on failure, since the next line reads through the pointer.
      ASSERT_NE(info, nullptr) << ToUtf8(name);
      EXPECT_EQ(info->Name, StringView(found)) << ToUtf8(name);
    }
  }
  EXPECT_EQ(GetPropInfo(round, String(300, u'W')), nullptr);
  EXPECT_NE(GetPropInfo(accented, u"\u00E4U\u00DFERE\u0444ORM"), nullptr);
  // Plain A, a double S and a Latin F stand here for other letters, so accents are not dropped and
  // no letter is replaced by a similar one.
  EXPECT_EQ(GetPropInfo(accented, u"AUSSEREFORM"), nullptr);
}

TEST(TypInfo, SetOrdProp_ObjectNumbersNameOnlyLiveObjectsOfThePropertysClass) {
  TShape shape;
  TShape other;
  const PPropInfo next = GetPropInfo(&shape, u"Next");
  // An object property reads as the number of the object it refers to, with 0 for none; writing 0
  // at the end clears it again.
  EXPECT_EQ(GetOrdProp(&shape, next), 0);
  SetOrdProp(&shape, next, other.ObjectNumber());
  EXPECT_EQ(shape.FNext, &other);
  EXPECT_EQ(GetOrdProp(&shape, next), other.ObjectNumber());
  EXPECT_EQ(TObject::FindObject(other.ObjectNumber()), &other);

  // The inner scope ends the life of the object, which leaves a number that was valid once and now
  // names nothing.
  int32_t dead = 0;
  {
    TShape gone;
    dead = gone.ObjectNumber();
  }
  EXPECT_EQ(TObject::FindObject(dead), nullptr);
  EXPECT_THROW(SetOrdProp(&shape, next, dead), EPropertyError);
  // This object is alive but no TShape, so finding it by number is not enough: its class has to
  // fit the property too. A descendant such as TRoundShape does fit, as shown below.
  TStringList foreign;
  EXPECT_THROW(SetOrdProp(&shape, next, foreign.ObjectNumber()), EPropertyError);
  EXPECT_THROW(SetOrdProp(&shape, next, -1), EPropertyError);
  EXPECT_EQ(shape.FNext, &other);

  TRoundShape derived;
  SetOrdProp(&shape, next, derived.ObjectNumber());
  EXPECT_EQ(shape.FNext, &derived);
  SetOrdProp(&shape, next, 0);
  EXPECT_EQ(shape.FNext, nullptr);
}

TEST(TypInfo, ReadingOrWritingAsAnotherKind_RaisesPropertyError) {
  TShape shape;
  TStringList stranger;
  // Looks the record up when the misuse runs. A misspelt name would give a null record, which
  // raises the same EPropertyError and would hide the case meant, so the names must match the
  // registration block.
  auto prop = [&](StringView name) { return GetPropInfo(&shape, name); };
  // std::function gives the lambdas one common type for the table. Writing 4 to Side has the right
  // kind but lies past the last ordinal, 3.
  const std::pair<const char*, std::function<void()>> misuses[] = {
      {"GetOrdProp of a string", [&] { GetOrdProp(&shape, prop(u"Caption")); }},
      {"GetOrdProp of a float", [&] { GetOrdProp(&shape, prop(u"Scale")); }},
      {"GetStrProp of an integer", [&] { GetStrProp(&shape, prop(u"Width")); }},
      {"GetFloatProp of an integer", [&] { GetFloatProp(&shape, prop(u"Width")); }},
      {"GetInt64Prop of an integer", [&] { GetInt64Prop(&shape, prop(u"Width")); }},
      {"GetMethodProp of an object", [&] { GetMethodProp(&shape, prop(u"Next")); }},
      {"GetObjectProp of an event", [&] { GetObjectProp(&shape, prop(u"OnChange")); }},
      {"GetVariantProp of a string", [&] { GetVariantProp(&shape, prop(u"Caption")); }},
      {"GetInterfaceProp of an enumeration", [&] { GetInterfaceProp(&shape, prop(u"Side")); }},
      {"SetStrProp of an integer", [&] { SetStrProp(&shape, prop(u"Width"), u"1"); }},
      {"SetOrdProp of a string", [&] { SetOrdProp(&shape, prop(u"Caption"), 1); }},
      {"SetFloatProp of an enumeration", [&] { SetFloatProp(&shape, prop(u"Side"), 1); }},
      {"SetOrdProp out of the enumeration", [&] { SetOrdProp(&shape, prop(u"Side"), 4); }},
      {"GetOrdProp of no object", [&] { GetOrdProp(nullptr, prop(u"Width")); }},
      {"GetOrdProp of no property", [&] { GetOrdProp(&shape, nullptr); }},
      {"GetOrdProp of an object of another class", [&] { GetOrdProp(&stranger, prop(u"Width")); }},
      {"GetPropValue of an unknown name", [&] { GetPropValue(&shape, u"Nothing"); }},
  };
  for (const auto& [what, misuse] : misuses) EXPECT_THROW(misuse(), EPropertyError) << what;
  EXPECT_EQ(shape.FWidth, 10);
  EXPECT_EQ(shape.FCaption, u"shape");
  EXPECT_EQ(shape.FSide, sTop);
}

} // namespace typinfotest
