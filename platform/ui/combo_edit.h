#pragma once
// TComboEdit: editable text with a drop-down list of items, shown in the order they were added.

#include <memory>

#include "platform/objects/strings.h"
#include "platform/ui/control.h"

class QComboBox;

namespace platform::ui {

class TComboEdit;

// The items of a combo edit; every change goes straight to the drop-down list and leaves the
// edited text as it is.
class TComboItems : public TStrings {
  PLATFORM_CLASS(TComboItems, TStrings)
public:
  explicit TComboItems(TComboEdit& AOwner) : FOwner(AOwner) {}
  int32_t Count() const override;
  String Get(int32_t AIndex) const override;
  int32_t Add(const String& AText) override;
  void Clear() override;

private:
  TComboEdit& FOwner;
};

class TComboEdit : public TControl {
  PLATFORM_CLASS(TComboEdit, TControl)
public:
  explicit TComboEdit(TComponent* AOwner);
  ~TComboEdit() override;

  String Text() const;
  void SetText(const String& AValue);
  TStrings* Items() const noexcept { return FItems.get(); }
  // Replaces the items by those of AValue; null empties the list.
  void SetItems(TStrings* AValue);
  // The selected item, -1 for none. Selecting an item puts its text in the box; -1 keeps the
  // text. Raises ERangeError for an index below -1 or not below the item count.
  int32_t ItemIndex() const;
  void SetItemIndex(int32_t AValue);
  // The height of one item of the drop-down list; 0 leaves Qt's height.
  int32_t ItemHeight() const noexcept { return FItemHeight; }
  void SetItemHeight(int32_t AValue);
  // How many items the drop-down list shows at once.
  int32_t DropDownCount() const;
  void SetDropDownCount(int32_t AValue);
  // When set, Return takes the focus away from the box; otherwise the focus stays.
  bool KillFocusByReturn() const noexcept { return FKillFocusByReturn; }
  void SetKillFocusByReturn(bool AValue) { FKillFocusByReturn = AValue; }

  QComboBox* ComboBox() const;

private:
  friend class TComboItems;
  // Runs a change of the items and puts back the text and selection Qt changes with it.
  template <class F>
  void KeepingText(F&& change);

  std::unique_ptr<TComboItems> FItems;
  int32_t FItemHeight = 0;
  bool FKillFocusByReturn = false;
};

} // namespace platform::ui
