/*
 * Presents a tree of TProperty items to Qt views as rows with a name and a value column. An index
 * carries a pointer to its item, so a change of lists or a rebuild must run inside a model reset.
 * Texts, check boxes, colours and fonts are computed from the item at each query. Edits, undo
 * texts and resets to the default go through Write, which handles the lead object and its
 * companions together, then reads all rows again and signals the result. Companions are matched by
 * dotted path and type.
 */
#include "PropView/property_model.h"

#include <exception>
#include <functional>

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

#include "platform/objects/strings.h"
#include "platform/qt/qt_colors.h"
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
  // A one-pixel pen draws this rectangle over pixels 0 to 11, the full edge of the 12 by 12
  // square.
  painter.drawRect(0, 0, 11, 11);
  return QIcon(square);
}

bool IsEvent(const TProperty& P) noexcept {
  return platform::ValueCodec(P.PropType()).Reference == platform::TValueReference::Method;
}

} // namespace

TPropertyModel::TPropertyModel(QObject* AParent) : QAbstractItemModel(AParent) {}

void TPropertyModel::SetPropertyList(TPropertyList* AList) {
  beginResetModel();
  FList = AList;
  endResetModel();
}

void TPropertyModel::Rebuild() {
  beginResetModel();
  try {
    if (FList) FList->Update();
    for (TPropertyList* other : FCompanions) other->Update();
  } catch (...) {
    // A reset once begun must be ended, or the views would stay in the middle of it; the error
    // goes on to the caller afterwards.
    endResetModel();
    throw;
  }
  endResetModel();
}

void TPropertyModel::Refresh() { RefreshRows({}); }

// Emits one signal per parent, as the two corners of dataChanged must share a parent. It stops at
// a parent without rows, where the last row would be -1, and otherwise visits the whole tree depth
// first.
void TPropertyModel::RefreshRows(const QModelIndex& AParent) {
  const int rows = rowCount(AParent);
  if (rows == 0) return;
  emit dataChanged(index(0, NameColumn, AParent), index(rows - 1, ValueColumn, AParent));
  for (int row = 0; row < rows; ++row) RefreshRows(index(row, NameColumn, AParent));
}

TProperty* TPropertyModel::Property(const QModelIndex& AIndex) const noexcept {
  // The internal pointer of a proxy model's index is not a TProperty, so an index of another model
  // must not reach the cast.
  if (!AIndex.isValid() || AIndex.model() != this) return nullptr;
  return static_cast<TProperty*>(AIndex.internalPointer());
}

// Gives the list that holds the rows beneath AParent: the lead list for the invalid root index,
// else the item's own list. Children hang on the name column, so a parent in the value column has
// none.
TPropertyList* TPropertyModel::ListOf(const QModelIndex& AParent) const noexcept {
  if (!AParent.isValid()) return FList;
  if (AParent.column() != NameColumn) return nullptr;
  const TProperty* owner = Property(AParent);
  return owner ? owner->Properties() : nullptr;
}

QModelIndex TPropertyModel::IndexOf(TProperty* P, int AColumn) const {
  const TPropertyList* owner = P ? P->Owner() : nullptr;
  // The row is searched in the owner's list at each call and not stored; an item that is not found
  // gives an invalid index.
  const int row = owner ? owner->IndexOf(P) : -1;
  return row < 0 ? QModelIndex() : createIndex(row, AColumn, P);
}

QModelIndex TPropertyModel::IndexOfPath(const QString& APath, int AColumn) const {
  if (!FList || APath.isEmpty()) return {};
  // FindProperty reaches set element items and the variant type item as well.
  return IndexOf(FList->FindProperty(FromQString(APath)), AColumn);
}

QModelIndex TPropertyModel::index(int row, int column, const QModelIndex& parent) const {
  const TPropertyList* list = ListOf(parent);
  if (!list || column < 0 || column >= ColumnCount) return {};
  TProperty* P = list->Properties(row);
  return P ? createIndex(row, column, P) : QModelIndex();
}

QModelIndex TPropertyModel::parent(const QModelIndex& child) const {
  const TProperty* P = Property(child);
  // An item without an owner property is a top-level row, and IndexOf turns its null into the
  // invalid root index.
  return P ? IndexOf(P->OwnerProperty(), NameColumn) : QModelIndex();
}

int TPropertyModel::rowCount(const QModelIndex& parent) const {
  const TPropertyList* list = ListOf(parent);
  return list ? list->Count() : 0;
}

int TPropertyModel::columnCount(const QModelIndex&) const { return ColumnCount; }

// An item with property information needs a setter there, and a custom item needs one in its own
// data. An item with neither follows its owner, so a part of a read-only property is read-only
// too; the recursion ends with false where no owner is left.
bool TPropertyModel::IsWritable(const TProperty& P) noexcept {
  if (P.PropInfo()) return P.SetProc() != nullptr;
  if (P.Custom()) return P.PropData()->SetProc != nullptr;
  const TProperty* owner = P.OwnerProperty();
  return owner && IsWritable(*owner);
}

bool TPropertyModel::IsCheckable(const TProperty& P) noexcept {
  return P.PropType() && P.PropType() == platform::BooleanTypeInfo();
}

// Only a declared default of an ordinal property can differ: with default 0 and value 1 the answer
// is true. A value that cannot be read counts as unchanged. Whether the property can be written is
// not asked here.
bool TPropertyModel::DiffersFromDefault(const TProperty& P) {
  if (!P.PropInfo() || P.Default() == platform::NoDefault || !platform::IsOrdinalKind(P.TypeKind())) return false;
  try {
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
        // Names are compared without case, and since the walk starts at the root's own class, the
        // spelling found there is the one kept.
        if (entry.Signature == type->Signature && !choices.contains(name, Qt::CaseInsensitive)) choices << name;
      }
    choices.sort(Qt::CaseInsensitive);
    return choices;
  }
  platform::TStringList values;
  try {
    P.ValuesList(&values);
  } catch (...) {
    // Without choices the delegate falls back to a plain line edit.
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

// Builds one line each for the name with its type, the dotted path, the emphasis if there is any,
// and an event's declaration, for example "Size: Integer", "Font.Size", "read-only".
QString TPropertyModel::Description(const TProperty& P) {
  QStringList lines;
  QString title = ToQString(P.Name());
  if (const platform::StringView type = P.TypeName(); !type.empty()) title += QStringLiteral(": ") + ToQString(type);
  lines << title << ToQString(P.FullName().view());
  QStringList emphasis;
  if (DiffersFromDefault(P)) emphasis << QStringLiteral("changed from the default");
  if (!IsWritable(P)) emphasis << QStringLiteral("read-only");
  if (!emphasis.isEmpty()) lines << emphasis.join(QStringLiteral("; "));
  if (IsEvent(P)) lines << ReadText([&P] { return P.MethodDeclaration(); });
  return lines.join(QLatin1Char('\n'));
}

QVariant TPropertyModel::data(const QModelIndex& index, int role) const {
  const TProperty* P = Property(index);
  if (!P) return {};
  const bool value = index.column() == ValueColumn;
  switch (role) {
  case Qt::DisplayRole:
    if (value && DiffersAmongObjects(*P)) return QStringLiteral("(different)");
    return value ? ReadText([P] { return P->DisplayValue(); }) : ToQString(P->Name());
  case Qt::EditRole:
    // An empty text lets the editor start blank, where "(different)" could be taken for a value to
    // write.
    if (value && DiffersAmongObjects(*P)) return QString();
    return value ? ReadText([P] { return P->GetAsString(); }) : ToQString(P->Name());
  case SharedRole:
    return IsShared(*P);
  case TypeInfoRole:
    // The pointer travels as a number, which the delegate casts back to find an editor for the
    // type.
    return QVariant::fromValue(reinterpret_cast<quintptr>(P->PropType()));
  case PathRole:
    return ToQString(P->FullName().view());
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
      // The third state marks a value that could not be read.
      return Qt::PartiallyChecked;
    }
  case ColorRole:
    if (!value || P->PropType() != platform::TypeInfo<platform::TColor>()) return {};
    try {
      return platform::qt::ShownColor(platform::TColor(P->GetAsInteger()), QApplication::palette());
    } catch (...) {
      // An invalid QColor inside a valid QVariant: the delegate still sees a colour property and
      // offers its dialog, while the empty QVariant above means that the item is no colour.
      return QColor();
    }
  case Qt::DecorationRole:
    // The name column gets no swatch, because ColorRole answers for the value column only.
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

bool TPropertyModel::WriteText(const QModelIndex& AIndex, const QString& AText) {
  return Write(AIndex, [&AText](TProperty& P, std::size_t) { P.SetAsString(FromQString(AText)); });
}

bool TPropertyModel::WriteTexts(const QModelIndex& AIndex, const QStringList& ATexts) {
  // Needs one text per object, the lead first: two companions make three texts.
  if (ATexts.size() != static_cast<qsizetype>(FCompanions.size() + 1)) return false;
  return Write(AIndex, [&ATexts](TProperty& P, std::size_t k) {
    P.SetAsString(FromQString(ATexts[static_cast<qsizetype>(k)]));
  });
}

bool TPropertyModel::ResetToDefault(const QModelIndex& AIndex) {
  const TProperty* P = Property(AIndex);
  if (!P || !HasDefault(*P)) return false;
  return Write(AIndex, [](TProperty& Q, std::size_t) { Q.SetAsInteger(Q.Default()); });
}

void TPropertyModel::SetCompanions(std::vector<TPropertyList*> AOthers) {
  // Which rows are shared and which values differ depends on the companions, so views and filters
  // must ask again.
  beginResetModel();
  FCompanions = std::move(AOthers);
  endResetModel();
}

// All or nothing: the items come back in the order of FCompanions, or the result is empty when one
// object lacks the path or has another type there.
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
  // With two companions, Companions gives either two items or none, so comparing the sizes is
  // enough.
  return FCompanions.empty() || Companions(P).size() == FCompanions.size();
}

bool TPropertyModel::DiffersAmongObjects(const TProperty& P) const {
  if (FCompanions.empty()) return false;
  const QString text = ReadText([&P] { return P.GetAsString(); });
  // For an unshared item the loop has nothing to compare, and the lead's own value is shown.
  // Reading errors are compared by their text.
  for (const TProperty* other : Companions(P))
    if (ReadText([other] { return other->GetAsString(); }) != text) return true;
  return false;
}

bool TPropertyModel::HasDefault(const TProperty& P) noexcept {
  return P.PropInfo() && P.Default() != platform::NoDefault && platform::IsOrdinalKind(P.TypeKind()) && IsWritable(P);
}

// Writes to the lead and its companions as one step. AWrite receives the position of the object, 0
// for the lead, by which WriteTexts picks the text. A failure is signalled by WriteFailed and
// gives false; ValueWritten is emitted only when a text changed.
bool TPropertyModel::Write(const QModelIndex& AIndex, const std::function<void(TProperty&, std::size_t)>& AWrite) {
  TProperty* P = Property(AIndex);
  if (!P) return false;
  const QString path = ToQString(P->FullName().view());
  if (!IsWritable(*P)) {
    emit WriteFailed(path, QStringLiteral("%1 is read-only").arg(path));
    return false;
  }
  // The lead object first, then its companions; a failure puts back what was written.
  std::vector<TProperty*> targets{P};
  // An item that is not shared has no companions here, so the write reaches the lead alone.
  for (TProperty* other : Companions(*P)) targets.push_back(other);
  QStringList before;
  std::size_t written = 0;
  try {
    // All old texts are read before the first write, so an error while reading leaves every object
    // as it was.
    for (const TProperty* target : targets) before << ToQString(target->GetAsString());
    for (; written < targets.size(); ++written) AWrite(*targets[written], written);
  } catch (...) {
    const QString message = CurrentErrorText();
    // Here written counts the completed writes: if the second of three objects fails, it is 1 and
    // only the first is put back. An error during this is swallowed, so that the rest are still
    // restored and the first message is the one reported.
    for (std::size_t k = 0; k < written; ++k) {
      try {
        targets[k]->SetAsString(FromQString(before[static_cast<qsizetype>(k)]));
      } catch (...) {
      }
    }
    // Even values put back may have changed others on the way, so the rows are read again.
    if (written > 0) Refresh();
    emit WriteFailed(path, message);
    return false;
  }
  // The texts are read back and not taken from the input, since a setter may store something else
  // than it was given.
  QStringList after;
  for (const TProperty* target : targets) after << ReadText([target] { return target->GetAsString(); });
  // One write can change other values (Width changes ClientWidth), so every row is read again.
  Refresh();
  // Set before the signal, as a receiver calls LastBefore from its slot.
  FLastBefore = before;
  if (after != before) emit ValueWritten(path, before.front(), after.front());
  return true;
}

bool TPropertyModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  const TProperty* P = Property(index);
  if (!P || index.column() != ValueColumn) return false;
  if (role == Qt::EditRole) return WriteText(index, value.toString());
  if (role == Qt::CheckStateRole && IsCheckable(*P)) {
    const bool checked = value.value<Qt::CheckState>() == Qt::Checked;
    // A click on the box becomes a text write, so that it shares the companions, the restoring and
    // the signals of a typed edit.
    return WriteText(index, checked ? QStringLiteral("True") : QStringLiteral("False"));
  }
  return false;
}

Qt::ItemFlags TPropertyModel::flags(const QModelIndex& index) const {
  const TProperty* P = Property(index);
  if (!P) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  if (!P->Properties() || P->Properties()->Count() == 0) flags |= Qt::ItemNeverHasChildren;
  if (index.column() != ValueColumn || !IsWritable(*P)) return flags;
  // A Boolean gets its check box in place of an editor, never both.
  return flags | (IsCheckable(*P) ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

QVariant TPropertyModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  if (section == NameColumn) return QStringLiteral("Name");
  if (section == ValueColumn) return QStringLiteral("Value");
  return {};
}

} // namespace propview
