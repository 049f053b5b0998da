/*
 * Presents a property list as a two-column Qt tree of names and values and carries edits back to
 * the objects behind it. The layout is built on demand: queries fill FRows, FCategories and
 * FPlaces, and ClearLayout drops them inside a model reset. An index holds a null pointer for a
 * category header, a property pointer for an ordinary row, or a container's tagged list for an
 * element row. Value edits pass through Write and element edits through ChangeElements; both apply
 * one change to the lead object and its companions, undo it where it was made if one of them
 * fails, and report by signal.
 */
#include "PropView/property_model.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <functional>
#include <string_view>
#include <utility>

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

#include "platform/objects/strings.h"
#include "platform/qt/qt_colors.h"
#include "platform/rtti/property_metadata.h"
#include "platform/rtti/type_declarations.h"

namespace propview {

using platform::qt::CurrentErrorText;
using proplist::TProperty;
using proplist::TPropertyList;

namespace {

// Reads a text of the property; a failure gives the error's message in brackets.
template <class Read>
QString ReadText(Read&& read) {
  try {
    // The conversion runs inside the try as well, so a throwing getter ends up as text in the cell
    // and not as an exception inside a view's paint call.
    return ToQString(read());
  } catch (...) {
    return QLatin1Char('(') + CurrentErrorText() + QLatin1Char(')');
  }
}

// A small square of the colour with a dark border, visible on any background.
QIcon Swatch(const QColor& AColor) {
  QPixmap square(12, 12);
  square.fill(AColor);
  QPainter painter(&square);
  painter.setPen(QColor(0x40, 0x40, 0x40));
  // With a one-pixel pen this outline covers pixels 0 to 11 both ways, which is exactly the edge
  // of the 12 by 12 square.
  painter.drawRect(0, 0, 11, 11);
  return QIcon(square);
}

bool IsEvent(const TProperty& P) noexcept {
  return platform::ValueCodec(P.PropType()).Reference == platform::TValueReference::Method;
}

// An element item of a container.
bool IsElement(const TProperty& P) noexcept {
  const TProperty* owner = P.OwnerProperty();
  return owner && owner->IsContainer();
}

// An element item of a map: its name is its key in brackets.
bool IsMapElement(const TProperty& P) noexcept {
  const TProperty* owner = P.OwnerProperty();
  return owner && owner->IsMap();
}

// The position of an element item in its container.
int32_t ElementPosition(const TProperty& P) noexcept { return P.PropInfo() ? P.PropInfo()->Index : 0; }

// The key of a map's element item: its name without the brackets.
platform::String ElementKey(const TProperty& P) {
  // The name [Red] has five characters, so substr(1, 3) gives Red; a name of fewer than two
  // characters cannot hold both brackets and is taken whole.
  const platform::StringView name = P.Name();
  return platform::String(name.size() >= 2 ? name.substr(1, name.size() - 2) : name);
}

// An element's index carries its container's list, tagged in the lowest bit, instead of its
// item, so that an index costs nothing: the item is made only when the row is read.
quintptr ElementTag(const TPropertyList* AList) noexcept { return reinterpret_cast<quintptr>(AList) | 1u; }

// Gives the list an element's index carries, or null for a header or an ordinary row. An id of
// 0x1001 yields the list at 0x1000. This relies on properties and lists lying at even addresses,
// and the model of the index is not checked, so callers check it first.
const TPropertyList* TaggedList(const QModelIndex& AIndex) noexcept {
  const quintptr id = AIndex.internalId();
  return (id & 1u) != 0 ? reinterpret_cast<const TPropertyList*>(id & ~quintptr{1}) : nullptr;
}

// Whether a container's elements have no rows of their own (numbers, texts, ...).
bool ScalarElements(const TProperty& AContainer) noexcept {
  // Without type data or an element type the answer is false, and the rows are then treated as
  // ones that may have children.
  const platform::PTypeData data = AContainer.TypeData();
  return data && data->ElType && platform::ValueCodec(data->ElType).Reference == platform::TValueReference::None;
}

// The same test from the list's side, as an element's index offers it; a list that belongs to no
// property has no container to ask and gives false.
bool ScalarElements(const TPropertyList& AElements) noexcept {
  const TProperty* owner = AElements.Owner();
  return owner && ScalarElements(*owner);
}

// The place of a property in its registration block; items no block declares come after.
int DeclarationKey(const TProperty& P) noexcept { return P.PropInfo() ? P.PropInfo()->NameIndex : INT_MAX; }

} // namespace

TPropertyModel::TPropertyModel(QObject* AParent) : QAbstractItemModel(AParent) {}

// The pointer is kept, not a copy, and the rows point at the list's items, so the list has to live
// as long as the model shows it. Null leaves the model empty.
void TPropertyModel::SetPropertyList(TPropertyList* AList) {
  beginResetModel();
  ClearLayout();
  FList = AList;
  endResetModel();
}

void TPropertyModel::Rebuild() {
  // The reset opens and the layout goes before the lists update, because the cached rows are bare
  // pointers to items that an update may replace.
  beginResetModel();
  ClearLayout();
  try {
    if (FList) FList->Update();
    for (TPropertyList* other : FCompanions) other->Update();
  } catch (...) {
    // The reset has to be closed before the error travels on, or attached views would stay in the
    // middle of it.
    endResetModel();
    throw;
  }
  endResetModel();
}

void TPropertyModel::Refresh() { RefreshRows({}); }

// Announces the rows below AParent and then goes down into each of them, since one dataChanged
// covers siblings under a single parent. An invalid index starts at the top level.
void TPropertyModel::RefreshRows(const QModelIndex& AParent) {
  const int rows = rowCount(AParent);
  if (rows == 0) return;
  if (const TPropertyList* elements = ElementListOf(AParent)) {
    // Only the element items made so far can be on show: the others are made when reached.
    for (TProperty* P : elements->MadeItems()) {
      const QModelIndex name = IndexOf(P, NameColumn);
      emit dataChanged(name, IndexOf(P, ValueColumn));
      RefreshRows(name);
    }
    return;
  }
  // With three rows the signal spans row 0 of the name column to row 2 of the value column, so a
  // whole level takes one signal.
  emit dataChanged(index(0, NameColumn, AParent), index(rows - 1, ValueColumn, AParent));
  for (int row = 0; row < rows; ++row) RefreshRows(index(row, NameColumn, AParent));
}

// Null stands for an invalid index, one of another model, or a category header. Asking for an
// element row makes its item, so code that runs for many rows looks at the tagged list first.
TProperty* TPropertyModel::Property(const QModelIndex& AIndex) const noexcept {
  if (!AIndex.isValid() || AIndex.model() != this) return nullptr;
  if (const TPropertyList* elements = TaggedList(AIndex)) return elements->Properties(AIndex.row());
  return static_cast<TProperty*>(AIndex.internalPointer());
}

void TPropertyModel::SetGrouped(bool AGrouped) {
  // A reset makes views drop their selection and expanded rows, so an unchanged setting returns
  // before one begins.
  if (AGrouped == FGrouped) return;
  beginResetModel();
  ClearLayout();
  FGrouped = AGrouped;
  endResetModel();
}

void TPropertyModel::SetOrder(TOrder AOrder) {
  if (AOrder == FOrder) return;
  beginResetModel();
  ClearLayout();
  FOrder = AOrder;
  endResetModel();
}

// A default-made index has a null pointer too, hence the isValid test. Element rows cannot be
// mistaken for headers, as their tag bit keeps the id from being zero. The model is not compared
// here.
bool TPropertyModel::IsCategoryHeader(const QModelIndex& AIndex) noexcept {
  return AIndex.isValid() && AIndex.internalPointer() == nullptr;
}

// Callers have a model reset open, because indexes handed out earlier depend on these tables. The
// flag falls together with FCategories; left set, it would make ArrangeCategories return at once
// and the groups would stay empty.
void TPropertyModel::ClearLayout() noexcept {
  FRows.clear();
  FCategories.clear();
  FCategoriesArranged = false;
  FPlaces.clear();
}

// Builds the visible rows of a list at the first request and returns the stored ones after that.
// Hidden properties get neither a row nor a place, so IndexOf finds no index for them.
const TPropertyModel::TRows& TPropertyModel::RowsOfList(const TPropertyList& AList) const {
  const auto [found, added] = FRows.try_emplace(&AList);
  TRows& rows = found->second;
  if (!added) return rows;
  rows.reserve(static_cast<std::size_t>(AList.Count()));
  for (int32_t i = 0; i < AList.Count(); ++i)
    if (TProperty* P = AList.Properties(i); P && !P->IsHidden()) rows.push_back(P);
  // For the other order the list's own sequence is kept. Keys 7, 2 and INT_MAX come out as 2, 7
  // and INT_MAX, and the stable sort leaves items with equal keys in list order.
  if (FOrder == TOrder::Declaration)
    std::stable_sort(rows.begin(), rows.end(),
                     [](const TProperty* a, const TProperty* b) { return DeclarationKey(*a) < DeclarationKey(*b); });
  FPlaces.reserve(FPlaces.size() + rows.size());
  // Category -1 marks a row that sits directly under its list; ArrangeCategories overwrites the
  // places of the top rows once it has groups.
  for (std::size_t r = 0; r < rows.size(); ++r) FPlaces[rows[r]] = TPlace{static_cast<int>(r), -1};
  return rows;
}

// Splits the top rows into groups, once per layout. FCategories stays empty when grouping is off,
// there is no list, or no visible top property names a category; callers read that as a flat tree.
void TPropertyModel::ArrangeCategories() const {
  if (FCategoriesArranged) return;
  FCategoriesArranged = true;
  if (!FGrouped || !FList) return;
  const TRows& top = RowsOfList(*FList);
  if (std::none_of(top.begin(), top.end(), [](const TProperty* P) { return !P->Category().empty(); })) return;
  // Categories in the order first met (the rows' order), then by name unless declared order
  // is asked for; the rows without one last.
  const std::u16string_view other = u"Other";
  std::vector<std::pair<std::u16string_view, TRows>> groups;
  // Maps a category name to its index in groups, which keeps the order of first meeting: rows of
  // categories A, B, A give group A with two rows, then group B with one.
  std::unordered_map<std::u16string_view, std::size_t> positions;
  for (TProperty* P : top) {
    const std::u16string_view name = P->Category().empty() ? other : P->Category();
    const auto [at, added] = positions.try_emplace(name, groups.size());
    if (added) groups.emplace_back(name, TRows());
    groups[at->second].second.push_back(P);
  }
  // Groups met as Other, Layout, Data become Layout, Data, Other. The sort by name below stops at
  // last, giving Data, Layout, Other. A property whose own category reads Other shares that group.
  const auto last =
      std::stable_partition(groups.begin(), groups.end(), [other](const auto& group) { return group.first != other; });
  if (FOrder == TOrder::Name)
    std::stable_sort(groups.begin(), last, [](const auto& a, const auto& b) { return a.first < b.first; });
  FCategories.reserve(groups.size());
  for (auto& [name, rows] : groups) {
    const int category = static_cast<int>(FCategories.size());
    // Places are written again with the row counted inside its category. This has to come before
    // the rows are moved into FCategories, which empties the local vector.
    for (std::size_t r = 0; r < rows.size(); ++r) FPlaces[rows[r]] = TPlace{static_cast<int>(r), category};
    FCategories.push_back(TCategory{ToQString(name), std::move(rows)});
  }
}

// Gives the property rows under a parent. Null means there are none to give: the parent has no
// list, is not in the name column, or is the top level while headers stand there. Callers
// therefore deal with headers before they ask.
const TPropertyModel::TRows* TPropertyModel::RowsOf(const QModelIndex& AParent) const {
  if (!FList) return nullptr;
  if (!AParent.isValid()) {
    ArrangeCategories();
    return FCategories.empty() ? &RowsOfList(*FList) : nullptr;
  }
  if (AParent.model() != this || AParent.column() != NameColumn) return nullptr;
  if (IsCategoryHeader(AParent)) {
    ArrangeCategories();
    const auto category = static_cast<std::size_t>(AParent.row());
    return category < FCategories.size() ? &FCategories[category].Rows : nullptr;
  }
  const TProperty* owner = Property(AParent);
  return owner && owner->Properties() ? &RowsOfList(*owner->Properties()) : nullptr;
}

// Non-null only for a container's name cell. If the parent is itself an element, as in a list of
// lists, its item is made here.
const TPropertyList* TPropertyModel::ElementListOf(const QModelIndex& AParent) const {
  if (!FList || !AParent.isValid() || AParent.model() != this || AParent.column() != NameColumn) return nullptr;
  const TProperty* P = Property(AParent);
  return P && P->IsContainer() ? P->Properties() : nullptr;
}

// Finds the index of a property, laying out its list first if needed. The third visible row of
// category 1 gives row 2, not its position in the whole list. A null, ownerless or hidden property
// gives an invalid index.
QModelIndex TPropertyModel::IndexOf(TProperty* P, int AColumn) const {
  if (!P || !FList || !P->Owner()) return {};
  // An element's row is its position, whether or not the rows before it were ever made.
  if (IsElement(*P)) return createIndex(ElementPosition(*P), AColumn, ElementTag(P->Owner()));
  RowsOfList(*P->Owner());
  // The categories have to be arranged before the lookup, or a grouped top row would still have
  // its flat place.
  if (P->Owner() == FList) ArrangeCategories();
  const auto place = FPlaces.find(P);
  return place == FPlaces.end() ? QModelIndex() : createIndex(place->second.Row, AColumn, P);
}

QModelIndex TPropertyModel::IndexOfPath(const QString& APath, int AColumn) const {
  if (!FList || APath.isEmpty()) return {};
  // FindProperty reaches set element items and the variant type item as well.
  return IndexOf(FList->FindProperty(FromQString(APath)), AColumn);
}

// The three kinds of rows are tried in turn: headers at the top level, then a container's
// elements, then ordinary properties. The order matters, because RowsOf would lay out a container
// like any other list and so make its items.
QModelIndex TPropertyModel::index(int row, int column, const QModelIndex& parent) const {
  if (row < 0 || column < 0 || column >= ColumnCount) return {};
  if (!parent.isValid() && FList) {
    ArrangeCategories();
    if (!FCategories.empty())
      return static_cast<std::size_t>(row) < FCategories.size() ? createIndex(row, column, nullptr) : QModelIndex();
  }
  if (const TPropertyList* elements = ElementListOf(parent)) {
    // The count alone decides, so laying out a large container makes no element items.
    return row < elements->Count() ? createIndex(row, column, ElementTag(elements)) : QModelIndex();
  }
  const TRows* rows = RowsOf(parent);
  if (!rows || static_cast<std::size_t>(row) >= rows->size()) return {};
  return createIndex(row, column, (*rows)[static_cast<std::size_t>(row)]);
}

// An element's parent comes from its list's owner, so the element's item is not made just to find
// it.
QModelIndex TPropertyModel::parent(const QModelIndex& child) const {
  if (const TPropertyList* elements = child.model() == this ? TaggedList(child) : nullptr)
    return IndexOf(elements->Owner(), NameColumn);
  const TProperty* P = Property(child);
  if (!P) return {};
  if (TProperty* owner = P->OwnerProperty()) return IndexOf(owner, NameColumn);
  // Both ways of making an ordinary row's index lay out its list first, so the place is looked up
  // without building anything. A category below zero means that the row is at the top level.
  const auto place = FPlaces.find(P);
  if (place == FPlaces.end() || place->second.Category < 0) return {};
  return createIndex(place->second.Category, NameColumn, nullptr);
}

// Answers in the same order as index, so the two agree on which rows exist. Cells outside the name
// column have no children.
int TPropertyModel::rowCount(const QModelIndex& parent) const {
  if (!parent.isValid() && FList) {
    ArrangeCategories();
    if (!FCategories.empty()) return static_cast<int>(FCategories.size());
  }
  // The rows of scalar elements have none beneath them: known without making their items.
  if (const TPropertyList* elements = parent.model() == this ? TaggedList(parent) : nullptr;
      elements && ScalarElements(*elements))
    return 0;
  if (const TPropertyList* elements = ElementListOf(parent)) return elements->Count();
  const TRows* rows = RowsOf(parent);
  return rows ? static_cast<int>(rows->size()) : 0;
}

int TPropertyModel::columnCount(const QModelIndex&) const { return ColumnCount; }

bool TPropertyModel::IsWritable(const TProperty& P) noexcept { return !P.IsReadOnly(); }

bool TPropertyModel::IsCheckable(const TProperty& P) noexcept {
  return P.PropType() && P.PropType() == platform::BooleanTypeInfo();
}

// Takes part only for an ordinal property with registration data and a stated default. A value
// that cannot be read counts as unchanged, so it is not shown as changed.
bool TPropertyModel::DiffersFromDefault(const TProperty& P) {
  if (!P.PropInfo() || P.Default() == platform::NoDefault || !platform::IsOrdinalKind(P.TypeKind())) return false;
  try {
    // An enumeration or set may need 64 bits; its 32-bit default is widened as its values are.
    const platform::TTypeKind kind = P.TypeKind();
    if (kind == platform::tkEnumeration || kind == platform::tkSet)
      return P.GetAsInt64() != platform::WidenOrdinal(P.OrdType(), P.Default());
    return P.GetAsInteger() != P.Default();
  } catch (...) {
    return false;
  }
}

QStringList TPropertyModel::Choices(const TProperty& P) {
  QStringList choices;
  if (IsEvent(P)) {
    // The root's published methods (its own class first, then its ancestors') that have the
    // event's parameters; a name an inner class uses hides the outer one.
    const platform::TComponent* root = P.Root();
    const platform::PTypeData type = P.TypeData();
    if (!root || !type) return choices;
    for (platform::TClass c = root->ClassType(); c; c = c->ClassParent())
      for (const platform::TMethodEntry& entry : c->Methods()) {
        const QString name = ToQString(entry.Name.view());
        if (entry.Signature == type->Signature && !choices.contains(name, Qt::CaseInsensitive)) choices << name;
      }
    choices.sort(Qt::CaseInsensitive);
    return choices;
  }
  platform::TStringList values;
  try {
    // A property that fails to list its values offers no choices, and the caller gets an empty
    // list instead of an exception.
    P.ValuesList(&values);
  } catch (...) {
    return choices;
  }
  for (int32_t i = 0; i < values.Count(); ++i) choices << ToQString(values.Get(i));
  return choices;
}

QString TPropertyModel::ToolTip(const TProperty& P) {
  QString tip = ToQString(P.FullName().view());
  if (const platform::StringView type = P.TypeName(); !type.empty()) tip += QStringLiteral(": ") + ToQString(type);
  if (IsEvent(P)) tip += QLatin1Char('\n') + ReadText([&P] { return P.MethodDeclaration(); });
  return tip;
}

// Builds a text of several lines: title, full path, range, state, event declaration and
// description. Parts that do not apply add no line, so there are no gaps.
QString TPropertyModel::Description(const TProperty& P) {
  QStringList lines;
  QString title = ToQString(P.DisplayName());
  if (const platform::StringView type = P.TypeName(); !type.empty()) title += QStringLiteral(": ") + ToQString(type);
  lines << title << ToQString(P.FullName().view());
  if (P.HasRange()) lines << QStringLiteral("from ") + ToQString(P.Metadata()->RangeText());
  QStringList emphasis;
  if (DiffersFromDefault(P)) emphasis << QStringLiteral("changed from the default");
  if (!IsWritable(P)) emphasis << QStringLiteral("read-only");
  if (!emphasis.isEmpty()) lines << emphasis.join(QStringLiteral("; "));
  if (IsEvent(P)) lines << ReadText([&P] { return P.MethodDeclaration(); });
  if (!P.Description().empty()) lines << ToQString(P.Description());
  return lines.join(QLatin1Char('\n'));
}

QVariant TPropertyModel::data(const QModelIndex& index, int role) const {
  if (IsCategoryHeader(index)) {
    ArrangeCategories();
    const auto category = static_cast<std::size_t>(index.row());
    // The header test looks at the null pointer alone, so the model and the row are checked here
    // before FCategories is read.
    if (index.model() != this || category >= FCategories.size()) return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return index.column() == NameColumn ? FCategories[category].Name : QString();
    case Qt::AccessibleDescriptionRole:
      return QStringLiteral("category");
    case Qt::BackgroundRole:
      return QApplication::palette().brush(QPalette::Button);
    case CategoryHeaderRole:
    case SharedRole:
      return true;
    case FilterRole:
      return QString();
    default:
      return {};
    }
  }
  const TProperty* P = Property(index);
  if (!P) return {};
  const bool value = index.column() == ValueColumn;
  switch (role) {
  case Qt::DisplayRole:
    // While the objects disagree, the display says so and the edit text is empty, so an editor
    // does not open with the lead object's value as if it held for the others.
    if (value && DiffersAmongObjects(*P)) return QStringLiteral("(different)");
    return value ? ReadText([P] { return P->DisplayValue(); }) : ToQString(P->DisplayName());
  case Qt::EditRole:
    if (value && DiffersAmongObjects(*P)) return QString();
    // The editor gets the bare key, because setData hands the edited text to RenameKey as a key
    // without brackets.
    if (!value && IsMapElement(*P)) return ToQString(ElementKey(*P));
    return value ? ReadText([P] { return P->GetAsString(); }) : ToQString(P->Name());
  case ElementsRole:
    // 0 means no container or an unknown element type, 1 means scalar elements, and 2 means
    // elements that may have rows of their own.
    if (!P->IsContainer() || !P->TypeData() || !P->TypeData()->ElType) return 0;
    return ScalarElements(*P) ? 1 : 2;
  case SharedRole:
    return IsShared(*P);
  case TypeInfoRole:
    // The type travels as a number, so whoever reads this role has to cast it back to a type info
    // pointer.
    return QVariant::fromValue(reinterpret_cast<quintptr>(P->PropType()));
  case PathRole:
    return ToQString(P->FullName().view());
  case FilterRole: {
    QString text = ToQString(P->FullName().view());
    // A display name that differs goes on a second line, so a filter can match either name.
    if (P->DisplayName() != P->Name()) text += QLatin1Char('\n') + ToQString(P->DisplayName());
    return text;
  }
  case CategoryHeaderRole:
    return false;
  case MinimumRole:
    // An empty variant means that there is no limit; the name column has none either.
    return value && P->HasRange() ? QVariant(static_cast<double>(P->RangeMin())) : QVariant();
  case MaximumRole:
    return value && P->HasRange() ? QVariant(static_cast<double>(P->RangeMax())) : QVariant();
  case StepRole:
    return value && P->Step() > 0 ? QVariant(static_cast<double>(P->Step())) : QVariant();
  case ChoicesRole:
    return value ? Choices(*P) : QStringList();
  case Qt::ToolTipRole:
    return ToolTip(*P);
  case Qt::AccessibleDescriptionRole: {
    // What the font and the colour show, then the tooltip.
    QStringList parts;
    if (DiffersFromDefault(*P)) parts << QStringLiteral("changed from the default");
    if (!IsWritable(*P)) parts << QStringLiteral("read-only");
    parts << ToolTip(*P);
    return parts.join(QStringLiteral("; "));
  }
  case Qt::CheckStateRole:
    if (!value || !IsCheckable(*P)) return {};
    try {
      return P->GetAsBoolean() ? Qt::Checked : Qt::Unchecked;
    } catch (...) {
      // A boolean that cannot be read shows the third state, so it passes for neither true nor
      // false.
      return Qt::PartiallyChecked;
    }
  case ColorRole:
    if (!value || P->PropType() != platform::TypeInfo<platform::TColor>()) return {};
    try {
      return platform::qt::ShownColor(platform::TColor(P->GetAsInteger()), QApplication::palette());
    } catch (...) {
      // The invalid colour is what DecorationRole tests for, so an unreadable colour gets no
      // swatch.
      return QColor();
    }
  case Qt::DecorationRole:
    // Asks this method again for the colour, which keeps the type test and the error handling in
    // one place. For another type the variant is empty and converts to an invalid colour.
    if (const QColor color = data(index, ColorRole).value<QColor>(); color.isValid()) return Swatch(color);
    return {};
  case Qt::FontRole:
    if (DiffersFromDefault(*P)) {
      QFont font;
      font.setBold(true);
      return font;
    }
    return {};
  case Qt::ForegroundRole:
    if (!IsWritable(*P)) return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
    return {};
  default:
    return {};
  }
}

// Gives the same text to the lead object and its companions, so the position passed to the
// callback is not used.
bool TPropertyModel::WriteText(const QModelIndex& AIndex, const QString& AText) {
  return Write(AIndex, [&AText](TProperty& P, std::size_t) { P.SetAsString(FromQString(AText)); });
}

bool TPropertyModel::WriteTexts(const QModelIndex& AIndex, const QStringList& ATexts) {
  // One text per object, the lead's first: with two companions there have to be exactly three, or
  // nothing is written. Write passes the target's position, which picks the text.
  if (ATexts.size() != static_cast<qsizetype>(FCompanions.size() + 1)) return false;
  return Write(AIndex, [&ATexts](TProperty& P, std::size_t k) {
    P.SetAsString(FromQString(ATexts[static_cast<qsizetype>(k)]));
  });
}

bool TPropertyModel::CreateValue(const QModelIndex& AIndex) {
  const TProperty* P = Property(AIndex);
  if (!P || !CanCreate(*P)) return false;
  return Write(AIndex, [](TProperty& Q, std::size_t) { Q.CreateValue(); });
}

bool TPropertyModel::ClearValue(const QModelIndex& AIndex) {
  const TProperty* P = Property(AIndex);
  if (!P || !CanClear(*P)) return false;
  return Write(AIndex, [](TProperty& Q, std::size_t) { Q.ClearValue(); });
}

// Creating needs an empty property and clearing a filled one, so CanCreate and CanClear do not
// both hold for the same state. An error while asking counts as no.
bool TPropertyModel::CanCreate(const TProperty& P) {
  try {
    return IsWritable(P) && P.CanCreateValue() && !P.HoldsValue();
  } catch (const platform::Exception&) {
    return false;
  }
}

bool TPropertyModel::CanClear(const TProperty& P) {
  try {
    return IsWritable(P) && P.CanClearValue() && P.HoldsValue();
  } catch (const platform::Exception&) {
    return false;
  }
}

// Tells whether a write may replace the rows below a property, as with a pointer whose holding is
// not a plain value. Write asks before its first change, since the reset has to open by then.
bool TPropertyModel::ReshapesRows(const TProperty& P) noexcept {
  const platform::PTypeInfo type = P.PropType();
  return type && type->Kind == platform::tkPointer && type->Data.Holding != platform::THolding::Value;
}

bool TPropertyModel::ResetToDefault(const QModelIndex& AIndex) {
  const TProperty* P = Property(AIndex);
  if (!P || !HasDefault(*P)) return false;
  // Each object goes back to its own default, which may differ from the lead's; HasDefault has
  // looked at the lead alone.
  return Write(AIndex, [](TProperty& Q, std::size_t) { Q.SetAsInteger(Q.Default()); });
}

void TPropertyModel::SetCompanions(std::vector<TPropertyList*> AOthers) {
  beginResetModel();
  ClearLayout();
  FCompanions = std::move(AOthers);
  endResetModel();
}

// Finds the same property in the companion lists by its path. It is all or nothing: one list
// without a match of the same type empties the result, so its size is either that of FCompanions
// or zero.
std::vector<TProperty*> TPropertyModel::Companions(const TProperty& P) const {
  std::vector<TProperty*> found;
  if (FCompanions.empty()) return found;
  const platform::ShortString path = P.FullName();
  for (TPropertyList* list : FCompanions) {
    TProperty* other = list ? list->FindProperty(path.view()) : nullptr;
    if (!other || other->PropType() != P.PropType()) return {};
    found.push_back(other);
  }
  return found;
}

bool TPropertyModel::IsShared(const TProperty& P) const {
  return FCompanions.empty() || Companions(P).size() == FCompanions.size();
}

// Compares the values as text. One that cannot be read takes part with its error text in brackets,
// and a property the companions do not share never counts as different.
bool TPropertyModel::DiffersAmongObjects(const TProperty& P) const {
  if (FCompanions.empty()) return false;
  const QString text = ReadText([&P] { return P.GetAsString(); });
  for (const TProperty* other : Companions(P))
    if (ReadText([other] { return other->GetAsString(); }) != text) return true;
  return false;
}

bool TPropertyModel::HasDefault(const TProperty& P) noexcept {
  return P.PropInfo() && P.Default() != platform::NoDefault && platform::IsOrdinalKind(P.TypeKind()) && IsWritable(P);
}

// Gathers the objects a write goes to, the lead at position 0. An empty result means the write was
// refused and WriteFailed has already been sent, so callers just return false. A property that is
// not shared gives the lead alone.
std::vector<TProperty*> TPropertyModel::WriteTargets(TProperty& P, const QString& APath) {
  if (!IsWritable(P)) {
    emit WriteFailed(APath, QStringLiteral("%1 is read-only").arg(APath));
    return {};
  }
  std::vector<TProperty*> targets{&P};
  for (TProperty* other : Companions(P)) targets.push_back(other);
  return targets;
}

// Saves the old texts, applies AWrite to each target in turn and restores the written ones if one
// throws. The result is true when no write threw, even if no value changed.
bool TPropertyModel::Write(const QModelIndex& AIndex, const std::function<void(TProperty&, std::size_t)>& AWrite) {
  TProperty* P = Property(AIndex);
  if (!P) return false;
  const QString path = ToQString(P->FullName().view());
  // The lead object first, then its companions; a failure puts back what was written.
  const std::vector<TProperty*> targets = WriteTargets(*P, path);
  if (targets.empty()) return false;
  // Making or clearing a pointer's record replaces the rows below it: the model resets around
  // the write, before the items it shows are freed.
  const bool reshapes = ReshapesRows(*P);
  if (reshapes) beginResetModel();
  // Has to run once on any way out after beginResetModel, because it also closes that reset.
  auto settle = [&] {
    if (reshapes) {
      ClearLayout();
      endResetModel();
    } else {
      // One write can change other values (Width changes ClientWidth), so every row is read again.
      Refresh();
    }
  };
  QStringList before;
  std::size_t written = 0;
  try {
    // The old texts are read before the first write, so a read that fails here leaves the objects
    // untouched, with written still at 0.
    for (const TProperty* target : targets) before << ToQString(target->GetAsString());
    for (; written < targets.size(); ++written) AWrite(*targets[written], written);
  } catch (...) {
    const QString message = CurrentErrorText();
    // If the second of three targets throws, written is 1 and target 0 alone is put back. A
    // restore that fails is passed over so that the others still get theirs, and the first error
    // is the one reported.
    for (std::size_t k = 0; k < written; ++k) {
      try {
        targets[k]->SetAsString(FromQString(before[static_cast<qsizetype>(k)]));
      } catch (...) {
      }
    }
    if (written > 0 || reshapes) settle();
    emit WriteFailed(path, message);
    return false;
  }
  QStringList after;
  // The writes have succeeded by now, so a failing read becomes text here and does not turn the
  // result into a failure.
  for (const TProperty* target : targets) after << ReadText([target] { return target->GetAsString(); });
  settle();
  // Stored before the signal, so it already belongs to this write when the signal is handled; it
  // holds the old text of each target, the signal just the lead's.
  FLastBefore = before;
  // All targets are compared. With old texts 1 and 2, writing 1 changes the second object alone,
  // and the signal goes out with 1 as both old and new text.
  if (after != before) emit ValueWritten(path, before.front(), after.front());
  return true;
}

bool TPropertyModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  const TProperty* P = Property(index);
  // The name column accepts an edit for a map's key and nothing else.
  if (P && index.column() == NameColumn && role == Qt::EditRole && IsMapElement(*P))
    return RenameKey(index, value.toString());
  if (!P || index.column() != ValueColumn) return false;
  if (role == Qt::EditRole) return WriteText(index, value.toString());
  if (role == Qt::CheckStateRole && IsCheckable(*P)) {
    // A tick is written as text like a typed value, so companions, restoring and signals work the
    // same way. Any state but Checked writes False.
    const bool checked = value.value<Qt::CheckState>() == Qt::Checked;
    return WriteText(index, checked ? QStringLiteral("True") : QStringLiteral("False"));
  }
  return false;
}

Qt::ItemFlags TPropertyModel::flags(const QModelIndex& index) const {
  if (IsCategoryHeader(index)) return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  // A scalar element's row: told from its container alone, so that views laying out many
  // rows make no items.
  if (const TPropertyList* elements = index.model() == this ? TaggedList(index) : nullptr;
      elements && ScalarElements(*elements)) {
    const TProperty& container = *elements->Owner();
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    if (!IsWritable(container)) return flags;
    if (index.column() == NameColumn) return container.IsMap() ? flags | Qt::ItemIsEditable : flags;
    // The type data can be read without a test, because ScalarElements has already found it and
    // its element type present.
    const bool checkable = container.TypeData()->ElType == platform::BooleanTypeInfo();
    return flags | (checkable ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
  }
  const TProperty* P = Property(index);
  if (!P) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  // A container is judged by its count, which makes no items; another list by its visible rows, so
  // one whose properties are all hidden counts as empty.
  if (!P->Properties() || (P->IsContainer() ? P->Properties()->Count() == 0 : RowsOfList(*P->Properties()).empty()))
    flags |= Qt::ItemNeverHasChildren;
  // A map's key is edited in place, on the element's name.
  if (index.column() == NameColumn && IsMapElement(*P) && IsWritable(*P->OwnerProperty()))
    return flags | Qt::ItemIsEditable;
  if (index.column() != ValueColumn || !IsWritable(*P) || P->HoldsRecord()) return flags;
  // Booleans are ticked and the rest edited as text; a cell does not get both flags.
  return flags | (IsCheckable(*P) ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

// A container answers with itself, even when it is an element of another container; an element of
// another kind answers with its owner. Other rows give an invalid index.
QModelIndex TPropertyModel::ContainerOf(const QModelIndex& AIndex) const {
  TProperty* P = Property(AIndex);
  if (!P) return {};
  if (P->IsContainer()) return IndexOf(P, NameColumn);
  TProperty* owner = P->OwnerProperty();
  return owner && owner->IsContainer() ? IndexOf(owner, NameColumn) : QModelIndex();
}

// Element counterpart of Write: it works with snapshots instead of texts, because a change can
// alter how many elements there are. AWhat is the label sent with ElementsChanged.
bool TPropertyModel::ChangeElements(const QModelIndex& AContainer, const QString& AWhat,
                                    const std::function<void(TProperty&)>& AChange) {
  TProperty* P = Property(AContainer);
  if (!P || !P->IsContainer()) return false;
  const QString path = ToQString(P->FullName().view());
  const std::vector<TProperty*> targets = WriteTargets(*P, path);
  if (targets.empty()) return false;
  TSnapshots before;
  try {
    // The snapshots of all targets are taken before the reset opens, so a failure here changes
    // nothing and leaves no reset to close.
    for (const TProperty* target : targets) before.push_back(target->SaveElements());
  } catch (...) {
    emit WriteFailed(path, CurrentErrorText());
    return false;
  }
  // The element items from the change on are freed: no index may keep pointing at them.
  beginResetModel();
  ClearLayout();
  std::size_t changed = 0;
  bool failed = false;
  QString message;
  try {
    for (; changed < targets.size(); ++changed) AChange(*targets[changed]);
  } catch (...) {
    // The failure is kept until the reset is closed, so that receivers of WriteFailed find a model
    // they can query.
    failed = true;
    message = CurrentErrorText();
    // If the third target throws, changed is 2 and targets 0 and 1 get their snapshots back.
    for (std::size_t k = 0; k < changed; ++k) {
      try {
        targets[k]->RestoreElements(*before[k]);
      } catch (...) {
      }
    }
  }
  endResetModel();
  if (failed) {
    emit WriteFailed(path, message);
    return false;
  }
  TSnapshots after;
  try {
    for (const TProperty* target : targets) after.push_back(target->SaveElements());
  } catch (...) {
    // The change itself stands. An empty set does not pass the size test in RestoreElements, so
    // half a set of snapshots is not put back.
    after.clear();
  }
  FElementsBefore = std::move(before);
  FElementsAfter = std::move(after);
  emit ElementsChanged(path, AWhat);
  return true;
}

bool TPropertyModel::AppendElement(const QModelIndex& AContainer) {
  const TProperty* P = Property(AContainer);
  if (!P || !P->IsContainer() || P->IsMap()) return false;
  // The label names the index the new element gets: with three elements in the lead it ends in
  // [3]. The callback asks each object for its own count, so a longer companion also appends at
  // its end.
  const QString what = QStringLiteral("Add %1[%2]").arg(ToQString(P->FullName().view())).arg(P->Properties()->Count());
  return ChangeElements(AContainer, what, [](TProperty& C) { C.InsertElement(C.Properties()->Count()); });
}

bool TPropertyModel::InsertElement(const QModelIndex& AElement) {
  const TProperty* E = Property(AElement);
  if (!E || !IsElement(*E) || IsMapElement(*E)) return false;
  // Taken as a number before the change, since the reset and the insertion may free the element's
  // item. The new element takes this position in each object.
  const int32_t at = ElementPosition(*E);
  return ChangeElements(IndexOf(E->OwnerProperty(), NameColumn),
                        QStringLiteral("Insert %1").arg(ToQString(E->FullName().view())),
                        [at](TProperty& C) { C.InsertElement(at); });
}

bool TPropertyModel::RemoveElement(const QModelIndex& AElement) {
  const TProperty* E = Property(AElement);
  if (!E || !IsElement(*E)) return false;
  const QString what = QStringLiteral("Remove %1").arg(ToQString(E->FullName().view()));
  // A map's element is removed by key, because the same key may stand at another position in a
  // companion; other elements go by position.
  if (IsMapElement(*E)) {
    const platform::String key = ElementKey(*E);
    return ChangeElements(IndexOf(E->OwnerProperty(), NameColumn), what, [key](TProperty& C) { C.RemoveKey(key); });
  }
  const int32_t at = ElementPosition(*E);
  return ChangeElements(IndexOf(E->OwnerProperty(), NameColumn), what, [at](TProperty& C) { C.RemoveElement(at); });
}

bool TPropertyModel::MoveElement(const QModelIndex& AElement, int ADelta) {
  const TProperty* E = Property(AElement);
  if (!E || !IsElement(*E) || IsMapElement(*E)) return false;
  const int32_t from = ElementPosition(*E);
  // ADelta is relative: element 2 with a delta of -1 moves to 1.
  const int32_t to = from + ADelta;
  return ChangeElements(IndexOf(E->OwnerProperty(), NameColumn),
                        QStringLiteral("Move %1 to [%2]").arg(ToQString(E->FullName().view())).arg(to),
                        [from, to](TProperty& C) { C.MoveElement(from, to); });
}

bool TPropertyModel::ClearElements(const QModelIndex& AContainer) {
  const TProperty* P = Property(AContainer);
  if (!P || !P->IsContainer()) return false;
  return ChangeElements(AContainer, QStringLiteral("Clear %1").arg(ToQString(P->FullName().view())),
                        [](TProperty& C) { C.ClearElements(); });
}

bool TPropertyModel::AddKey(const QModelIndex& AContainer, const QString& AKey) {
  const TProperty* P = Property(AContainer);
  if (!P || !P->IsMap()) return false;
  const platform::String key = FromQString(AKey);
  // Both texts go into one arg call, so a key that itself contains a place marker such as %1 is
  // not filled in.
  return ChangeElements(AContainer, QStringLiteral("Add %1[%2]").arg(ToQString(P->FullName().view()), AKey),
                        [key](TProperty& C) { C.AddKey(key); });
}

bool TPropertyModel::RenameKey(const QModelIndex& AElement, const QString& AKey) {
  const TProperty* E = Property(AElement);
  if (!E || !IsMapElement(*E)) return false;
  const platform::String from = ElementKey(*E);
  const platform::String to = FromQString(AKey);
  // An unchanged key counts as success without a reset or a signal, so closing the editor
  // untouched leaves the tree as it is.
  if (from == to) return true;
  return ChangeElements(IndexOf(E->OwnerProperty(), NameColumn),
                        QStringLiteral("Rename %1 to [%2]").arg(ToQString(E->FullName().view()), AKey),
                        [from, to](TProperty& C) { C.RenameKey(from, to); });
}

// Puts back one snapshot per object, the lead's first, as ChangeElements stores them. It sends no
// ElementsChanged and leaves the stored snapshots alone.
bool TPropertyModel::RestoreElements(const QString& APath, const TSnapshots& ASnapshots) {
  if (!FList || ASnapshots.size() != FCompanions.size() + 1) return false;
  const platform::String path = FromQString(APath);
  std::vector<TProperty*> targets{FList->FindProperty(path)};
  for (TPropertyList* other : FCompanions) targets.push_back(other ? other->FindProperty(path) : nullptr);
  // All targets are checked before the reset, so a path that is gone or no longer names a
  // container in one object changes none of them.
  for (const TProperty* target : targets)
    if (!target || !target->IsContainer()) return false;
  beginResetModel();
  ClearLayout();
  QString message;
  // Objects are restored independently: one that fails does not stop the rest, and the last
  // failure's message is the one reported. A null snapshot skips its object.
  for (std::size_t k = 0; k < targets.size(); ++k) {
    try {
      if (ASnapshots[k]) targets[k]->RestoreElements(*ASnapshots[k]);
    } catch (...) {
      message = CurrentErrorText();
    }
  }
  endResetModel();
  if (!message.isEmpty()) emit WriteFailed(APath, message);
  return message.isEmpty();
}

QVariant TPropertyModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  if (section == NameColumn) return QStringLiteral("Name");
  if (section == ValueColumn) return QStringLiteral("Value");
  return {};
}

} // namespace propview
