#pragma once
// TPropertyModel: a Qt item model over a property tree, one row per item, nested lists as
// children, columns Name and Value. Values are read at each call, never cached.

#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include <QAbstractItemModel>
#include <QString>
#include <QStringList>

#include "PropList/property_list.h"
#include "platform/qt/qt_text.h"

namespace propview {

class TPropertyModel : public QAbstractItemModel {
  Q_OBJECT
public:
  enum Column { NameColumn = 0, ValueColumn = 1, ColumnCount = 2 };
  // The item's dotted path (QString), in both columns.
  static constexpr int PathRole = Qt::UserRole + 1;
  // The texts an editor offers for the value (QStringList, empty for free text).
  static constexpr int ChoicesRole = Qt::UserRole + 2;
  // For a TColor value, the colour shown (QColor, invalid for clNone and clDefault); no data
  // for any other value.
  static constexpr int ColorRole = Qt::UserRole + 3;
  // Whether every companion object has the item (bool; always true without companions).
  static constexpr int SharedRole = Qt::UserRole + 4;
  // The property's type information (quintptr of its PTypeInfo; 0 for none), in both columns.
  static constexpr int TypeInfoRole = Qt::UserRole + 5;
  // The text the inspector's filter searches: the dotted path, and the display name where it
  // differs from the name (one line each); empty for a category header.
  static constexpr int FilterRole = Qt::UserRole + 6;
  // Whether the row is a category header (bool), in both columns.
  static constexpr int CategoryHeaderRole = Qt::UserRole + 7;
  // The range and step an editor honours (double each; no data where none is declared), in
  // the Value column.
  static constexpr int MinimumRole = Qt::UserRole + 8;
  static constexpr int MaximumRole = Qt::UserRole + 9;
  static constexpr int StepRole = Qt::UserRole + 10;
  // For a container's row: 1 when its elements have no rows of their own (numbers, texts), 2
  // when they may (records, objects, containers); 0 for any other row.
  static constexpr int ElementsRole = Qt::UserRole + 11;

  // The order of the rows of every list: the tree's own (by name), or the order of the
  // registration blocks (inherited properties first; items declared by no block, such as set
  // elements and custom properties, keep their order after the others).
  enum class TOrder { Name, Declaration };

  explicit TPropertyModel(QObject* AParent = nullptr);

  // Shows AList, which the model does not own (null shows nothing). The list must stay
  // alive, and must not be rebuilt behind the model's back, until another list is set.
  void SetPropertyList(proplist::TPropertyList* AList);
  proplist::TPropertyList* PropertyList() const noexcept { return FList; }
  // Shows the items of the property list together with those of other objects (same dotted
  // path and type: SharedRole) and writes to all of them; a value that differs among them
  // shows as "(different)" and edits from an empty text. The lists stay the caller's, as the
  // property list does; none (the default) shows the property list alone.
  void SetCompanions(std::vector<proplist::TPropertyList*> AOthers);
  // The companions' items at P's dotted path, in order; empty when one of them has none.
  std::vector<proplist::TProperty*> Companions(const proplist::TProperty& P) const;
  // Whether companion objects are shown beside the property list.
  bool HasCompanions() const noexcept { return !FCompanions.empty(); }
  // Whether every companion has P's item.
  bool IsShared(const proplist::TProperty& P) const;
  // Whether the text of a companion's item differs from P's.
  bool DiffersAmongObjects(const proplist::TProperty& P) const;
  // Rebuilds the list (Update) and resets the model; an error of Update passes on after the
  // model has been reset to what the list then holds.
  void Rebuild();
  // Tells the views that every value may have changed, so that they read them again.
  void Refresh();

  // Puts the top-level rows under one header row per category (Category()), the categories
  // in name order (declaration order: in the order first declared), properties without one
  // under "Other" last; a list none of whose rows declares a category stays flat. Off by default.
  void SetGrouped(bool AGrouped);
  bool Grouped() const noexcept { return FGrouped; }
  // Sets the order of the rows (Name by default).
  void SetOrder(TOrder AOrder);
  TOrder Order() const noexcept { return FOrder; }
  // Whether the index is a category header's.
  static bool IsCategoryHeader(const QModelIndex& AIndex) noexcept;
  // The heading of the properties that declare no category, when others do.
  static QString OtherCategory() { return QStringLiteral("Other"); }

  // The property of an index of this model, or null (also for a category header).
  proplist::TProperty* Property(const QModelIndex& AIndex) const noexcept;
  // The index of the item at a dotted path in AColumn, or an invalid index.
  QModelIndex IndexOfPath(const QString& APath, int AColumn = NameColumn) const;
  // Writes AText through SetAsString. On success re-reads every value, emits ValueWritten
  // (unless the text was already the value) and returns true; a rejected text leaves the
  // value unchanged, emits WriteFailed with the error's message and returns false.
  bool WriteText(const QModelIndex& AIndex, const QString& AText);
  // Writes the default the property declares, as WriteText writes a text; false when it
  // declares none (HasDefault) or the write fails.
  bool ResetToDefault(const QModelIndex& AIndex);
  // Gives a value that may hold nothing (an optional, a pointer that owns its record) a
  // default-constructed value, or clears it, as WriteText writes a text; false when the
  // property cannot (CanCreate, CanClear) or the write fails. A pointer's rows below it are
  // made again: the model resets.
  bool CreateValue(const QModelIndex& AIndex);
  bool ClearValue(const QModelIndex& AIndex);
  // Whether the property is writable, holds none and can be given a value; whether it is
  // writable, holds one and can be cleared.
  static bool CanCreate(const proplist::TProperty& P);
  static bool CanClear(const proplist::TProperty& P);
  // Writes each object its own text: the property list's first, then each companion's (for
  // undo); false when the count differs or a text is refused (and nothing changes then).
  bool WriteTexts(const QModelIndex& AIndex, const QStringList& ATexts);
  // The texts of every object's item before the last successful write, the property list's first.
  QStringList LastBefore() const { return FLastBefore; }

  // Changes of a container's size. AContainer is a container's row, AElement an element's; the
  // companions' containers at the same path change too. The model resets around a change, so
  // views read every row anew (the inspector keeps what was expanded). On success it emits
  // ElementsChanged and returns true; a refusal puts every container back, emits WriteFailed
  // and returns false.
  using TSnapshots = std::vector<std::shared_ptr<const proplist::TElementsSnapshot>>;
  // Appends a value-initialised element to a sequence.
  bool AppendElement(const QModelIndex& AContainer);
  // Inserts a value-initialised element before AElement.
  bool InsertElement(const QModelIndex& AElement);
  // Removes the element (a map's: its key).
  bool RemoveElement(const QModelIndex& AElement);
  // Moves the element ADelta places (-1 up, 1 down).
  bool MoveElement(const QModelIndex& AElement, int ADelta);
  bool ClearElements(const QModelIndex& AContainer);
  bool AddKey(const QModelIndex& AContainer, const QString& AKey);
  // Gives a map's element another key (setData of the Name column of its row does the same).
  bool RenameKey(const QModelIndex& AElement, const QString& AKey);
  // Puts back containers as snapshots hold them, the property list's first (for undo).
  bool RestoreElements(const QString& APath, const TSnapshots& ASnapshots);
  // Every object's container before and after the last successful change, the property list's first.
  const TSnapshots& LastElementsBefore() const noexcept { return FElementsBefore; }
  const TSnapshots& LastElementsAfter() const noexcept { return FElementsAfter; }
  // The container row of an element's row, or the row itself when it is a container's; invalid otherwise.
  QModelIndex ContainerOf(const QModelIndex& AIndex) const;

  // Whether the property can be written: it is not read-only (TProperty::IsReadOnly: declared
  // so, or without a setter; the items of a set or variant follow their owner).
  static bool IsWritable(const proplist::TProperty& P) noexcept;
  // Whether the property shows a check box: Boolean properties and set element items.
  static bool IsCheckable(const proplist::TProperty& P) noexcept;
  // Whether the property can be reset: it is writable and declares an ordinal default.
  static bool HasDefault(const proplist::TProperty& P) noexcept;
  // Whether an ordinal value differs from the default its property declares.
  static bool DiffersFromDefault(const proplist::TProperty& P);
  // The tooltip: the dotted path, the type name and, for an event, the method declaration.
  static QString ToolTip(const proplist::TProperty& P);
  // The description pane's text, one line each: the display name and type name, the dotted
  // path, the range declared, the emphasis (changed from the default, read-only) where it
  // holds, an event's declaration, and the description declared.
  static QString Description(const proplist::TProperty& P);
  // The texts an editor offers: ValuesList, or for an event the root's published methods
  // whose parameters match the event's type.
  static QStringList Choices(const proplist::TProperty& P);

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
  // A write through the model succeeded; the texts are the value before and after.
  void ValueWritten(const QString& APath, const QString& ABefore, const QString& AAfter);
  // A write through the model was refused; the value is unchanged.
  void WriteFailed(const QString& APath, const QString& AMessage);
  // A container changed size through the model; AWhat says how ("Insert Materials[1]").
  void ElementsChanged(const QString& APath, const QString& AWhat);

private:
  // The rows shown of one list (or of one category), in order, without hidden properties.
  using TRows = std::vector<proplist::TProperty*>;
  struct TCategory {
    QString Name;
    TRows Rows;
  };

  // The rows under AParent, or null when it has none; made at first use after a reset.
  const TRows* RowsOf(const QModelIndex& AParent) const;
  const TRows& RowsOfList(const proplist::TPropertyList& AList) const;
  // Arranges the top-level rows into categories, once per reset.
  void ArrangeCategories() const;
  // Forgets every arrangement; called while the model resets.
  void ClearLayout() noexcept;
  QModelIndex IndexOf(proplist::TProperty* P, int AColumn) const;
  // The nested list of a container's row, whose rows are its elements, made as they are
  // reached; null for any other row.
  const proplist::TPropertyList* ElementListOf(const QModelIndex& AParent) const;
  // Runs a change of the container at AContainer and of the companions' (see AppendElement).
  bool ChangeElements(const QModelIndex& AContainer, const QString& AWhat,
                      const std::function<void(proplist::TProperty&)>& AChange);
  void RefreshRows(const QModelIndex& AParent);
  // Whether a write to the property may replace the rows below it: a pointer to a record.
  static bool ReshapesRows(const proplist::TProperty& P) noexcept;
  // Runs a write of the property at AIndex with the signals and refresh of WriteText.
  // Runs a write of the item at AIndex, and of the companions' items (with their position,
  // from 1), with the signals and refresh of WriteText; a failure puts back what was written.
  bool Write(const QModelIndex& AIndex, const std::function<void(proplist::TProperty&, std::size_t)>& AWrite);

  proplist::TPropertyList* FList = nullptr;
  std::vector<proplist::TPropertyList*> FCompanions;
  QStringList FLastBefore;
  TSnapshots FElementsBefore;
  TSnapshots FElementsAfter;
  bool FGrouped = false;
  TOrder FOrder = TOrder::Name;
  // The arrangement, made as the views ask: the rows of each list reached, the categories of
  // the top level (empty when not grouped or no row declares one), and each property's row.
  mutable std::unordered_map<const proplist::TPropertyList*, TRows> FRows;
  mutable std::vector<TCategory> FCategories;
  mutable bool FCategoriesArranged = false;
  struct TPlace {
    int Row = 0;
    int Category = -1; // a top-level row's category header, -1 when flat
  };
  mutable std::unordered_map<const proplist::TProperty*, TPlace> FPlaces;
};

// The text of a platform string, and back (the Qt edge the window layer shares).
using platform::qt::FromQString;
using platform::qt::ToQString;

} // namespace propview
