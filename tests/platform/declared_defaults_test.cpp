/*
 * Compares the defaults that published properties declare with the values a newly made object
 * holds. DifferingDefaults lists the disagreements of a given object, and CheckDeclaredDefaults
 * makes an object of a class and raises when there are some. TTile and its sub-object TInset
 * disagree in three places, while TPlainTile agrees throughout and serves as the passing case.
 */
#include <gtest/gtest.h>

#include "platform/objects/declared_defaults.h"
#include "platform/rtti/registration.h"
#include "support/string_printer.h"

namespace declareddefaultstest {

using namespace platform;

enum TShade : uint8_t { shLight, shDark };
PLATFORM_ENUM(TShade, shLight, shDark)

// A sub-object that starts at 8 where it declares 0.
class TInset : public TPersistent {
  PLATFORM_CLASS(TInset, TPersistent)
public:
  int32_t FLeft = 8;
  int32_t FTop = 0;
};

// A component whose declarations agree with a new object but for Size, Shade and Inset.Left.
class TTile : public TComponent {
  PLATFORM_CLASS(TTile, TComponent)
public:
  using TComponent::TComponent;
  TInset* Inset() const noexcept { return FInset.get(); }
  int32_t FSize = 0;
  // Count, Total and the inset's Top agree with their declared defaults, so they must stay out of
  // the report.
  int32_t FCount = 3;
  int64_t FTotal = 5;
  TShade FShade = shDark;
  String FCaption = u"Tile";

private:
  std::unique_ptr<TInset> FInset = std::make_unique<TInset>();
};

// The same without a disagreement.
class TPlainTile : public TComponent {
  PLATFORM_CLASS(TPlainTile, TComponent)
public:
  using TComponent::TComponent;
  int32_t FCount = 3;
};

PLATFORM_PUBLISH(TInset,
  .Property<&TInset::FLeft>(u"Left").Default(0)
  .Property<&TInset::FTop>(u"Top").Default(0))
PLATFORM_PUBLISH(TTile,
  .Property<&TTile::FSize>(u"Size").Default(42)
  .Property<&TTile::FCount>(u"Count").Default(3)
  .Property<&TTile::FTotal>(u"Total").Default(5)
  .Property<&TTile::FShade>(u"Shade").Default(shLight)
  .Property<&TTile::FCaption>(u"Caption")
  .Property<&TTile::Inset>(u"Inset"))
PLATFORM_PUBLISH(TPlainTile, .Property<&TPlainTile::FCount>(u"Count").Default(3))

TEST(DeclaredDefaults, NamesEachDefaultThatANewObjectDoesNotHoldSubObjectsIncluded) {
  TTile tile(nullptr);
  // The order is that of publication, with the sub-object's property under a dotted path.
  // Enumerations appear as ordinals: shLight is 0 and shDark is 1. Caption declares no default and
  // is not reported.
  const std::vector<String> expected = {u"TTile.Size declares 42, a new one holds 0",
                                        u"TTile.Shade declares 0, a new one holds 1",
                                        u"TTile.Inset.Left declares 0, a new one holds 8"};
  EXPECT_EQ(DifferingDefaults(tile), expected);
  try {
    CheckDeclaredDefaults<TTile>();
    FAIL() << "the differing defaults went unreported";
  } catch (const Exception& e) {
    // One exception carries the whole list, joined by semicolons, instead of stopping at the first
    // difference.
    EXPECT_EQ(e.Message(), u"Declared defaults that a new TTile does not hold: " + expected[0] + u"; " + expected[1] +
                               u"; " + expected[2]);
  }
  EXPECT_THROW(CheckDeclaredDefaults(TTile::StaticClass()), Exception);
  EXPECT_NO_THROW(CheckDeclaredDefaults<TPlainTile>());
  EXPECT_NO_THROW(CheckDeclaredDefaults(TPlainTile::StaticClass()));
  // Left starts at 8 but declares 0, so the check itself fails here.
  EXPECT_THROW(CheckDeclaredDefaults<TInset>(), Exception) << "a class that is no component, default-constructed";
  EXPECT_THROW(CheckDeclaredDefaults(TInset::StaticClass()), Exception) << "cannot be made by name";
}

} // namespace declareddefaultstest
