#include "PropView/property_delegate.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include <QAbstractItemView>
#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QPersistentModelIndex>
#include <QSpinBox>
#include <QStyle>

#include "PropView/property_model.h"
#include "platform/qt/qt_widgets.h"
#include "platform/rtti/type_records.h"
#include "platform/values/colors.h"

namespace propview {

namespace {

// A button in the colour's combo box that opens a colour dialog on the colour shown. The
// colour chosen is written through the model as its text (a name, or $00BBGGRR), whether
// or not the editor is still open: opening the dialog takes the focus from it.
void AddColorDialog(QComboBox& ACombo, const QModelIndex& AIndex, const QColor& AColor) {
  auto* choose = new QAction(QStringLiteral("Choose colour..."), &ACombo);
  choose->setIcon(ACombo.style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  ACombo.lineEdit()->addAction(choose, QLineEdit::TrailingPosition);
  QWidget* window = ACombo.window();
  // The connection and the dialog hang on the window, not on the combo box, which may be gone
  // before a colour is chosen. The persistent index follows its row when rows move and turns
  // invalid on a model reset; the chosen colour is then dropped.
  QObject::connect(choose, &QAction::triggered, window, [window, index = QPersistentModelIndex(AIndex), AColor] {
    auto* dialog = new QColorDialog(AColor.isValid() ? AColor : QColor(Qt::white), window);
    dialog->setObjectName(QStringLiteral("colour dialog"));
    dialog->setOption(QColorDialog::DontUseNativeDialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QColorDialog::colorSelected, window, [index](const QColor& chosen) {
      if (!index.isValid()) return;
      // Red goes into the lowest byte: red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023,
      // which is $000080FF.
      const auto code =
          static_cast<int32_t>(static_cast<uint32_t>(chosen.red()) | static_cast<uint32_t>(chosen.green()) << 8 |
                               static_cast<uint32_t>(chosen.blue()) << 16);
      const QString text = ToQString(platform::ColorToString(platform::TColor(code)));
      const_cast<QAbstractItemModel*>(index.model())->setData(index, text, Qt::EditRole);
    });
    dialog->open();
  });
}

// Enough decimals (3 to 10) to show every multiple of the step.
int DecimalsOf(double AStep) {
  int decimals = 3;
  for (; AStep > 0 && decimals < 10; ++decimals) {
    const double scaled = AStep * std::pow(10.0, decimals);
    if (scaled == std::round(scaled)) break;
  }
  return decimals;
}

// A spin box for a number whose property declares a range or a step: a QSpinBox for whole
// numbers that fit in int, a QDoubleSpinBox otherwise (with as many decimals as the step
// needs); null for any other value. Texts go through the C locale, as the property text does.
QWidget* CreateSpinBox(QWidget* AParent, const QModelIndex& AIndex) {
  const QVariant min = AIndex.data(TPropertyModel::MinimumRole);
  const QVariant max = AIndex.data(TPropertyModel::MaximumRole);
  const QVariant step = AIndex.data(TPropertyModel::StepRole);
  if (!min.isValid() && !step.isValid()) return nullptr;
  const auto type = reinterpret_cast<platform::PTypeInfo>(AIndex.data(TPropertyModel::TypeInfoRole).value<quintptr>());
  if (!type) return nullptr;
  const bool whole = type->Kind == platform::tkInteger || type->Kind == platform::tkInt64;
  if (!whole && type->Kind != platform::tkFloat) return nullptr;
  double low = -1e300;
  double high = 1e300;
  if (whole && type->Kind == platform::tkInteger) {
    const bool unsignedBits = type->Data.OrdType == platform::otULong;
    low = unsignedBits ? static_cast<double>(static_cast<uint32_t>(type->Data.MinValue)) : type->Data.MinValue;
    high = unsignedBits ? static_cast<double>(static_cast<uint32_t>(type->Data.MaxValue)) : type->Data.MaxValue;
  }
  if (min.isValid()) { // the declared range, within what the type holds
    low = std::max(low, min.toDouble());
    high = std::min(high, max.toDouble());
  }
  if (whole && low >= INT_MIN && high <= INT_MAX) {
    auto* spin = new QSpinBox(AParent);
    spin->setRange(static_cast<int>(low), static_cast<int>(high));
    if (step.isValid()) spin->setSingleStep(std::max(1, static_cast<int>(step.toDouble())));
    spin->setFrame(false);
    spin->setLocale(QLocale::c());
    spin->setAccessibleName(QStringLiteral("value editor"));
    return spin;
  }
  auto* spin = new QDoubleSpinBox(AParent);
  spin->setDecimals(whole ? 0 : DecimalsOf(step.isValid() ? step.toDouble() : 0));
  spin->setRange(low, high);
  if (step.isValid()) spin->setSingleStep(step.toDouble());
  spin->setFrame(false);
  spin->setLocale(QLocale::c());
  spin->setAccessibleName(QStringLiteral("value editor"));
  return spin;
}

// The value of a double spin box as the property text reads it: its decimals, without the
// trailing zeros.
QString WholeOrDecimal(const QDoubleSpinBox& ASpin) {
  QString text = QString::number(ASpin.value(), 'f', ASpin.decimals());
  if (text.contains(QLatin1Char('.'))) {
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  }
  return text;
}

} // namespace

void TPropertyDelegate::SetEditor(platform::PTypeInfo AType, TEditor AEditor) {
  if (AEditor.Create && AEditor.SetText && AEditor.Text) FEditors[AType] = std::move(AEditor);
  else FEditors.erase(AType);
}

const TPropertyDelegate::TEditor* TPropertyDelegate::EditorOf(const QModelIndex& AIndex) const {
  if (FEditors.empty()) return nullptr;
  // An index without the role gives 0, hence a null type, which is not looked up.
  const auto type = reinterpret_cast<platform::PTypeInfo>(AIndex.data(TPropertyModel::TypeInfoRole).value<quintptr>());
  const auto found = type ? FEditors.find(type) : FEditors.end();
  return found == FEditors.end() ? nullptr : &found->second;
}

QWidget* TPropertyDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
  if (const TEditor* own = EditorOf(index)) return own->Create(parent);
  const QStringList choices = index.data(TPropertyModel::ChoicesRole).toStringList();
  if (choices.isEmpty())
    if (QWidget* spin = CreateSpinBox(parent, index)) return spin;
  if (choices.isEmpty()) {
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    edit->setAccessibleName(QStringLiteral("value editor"));
    return edit;
  }
  auto* combo = new QComboBox(parent);
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setCompleter(nullptr);
  combo->setFrame(false);
  combo->setMaxVisibleItems(16);
  combo->addItems(choices);
  combo->setAccessibleName(QStringLiteral("value editor"));
  platform::qt::ChooseItemSelectedWhileClosed(*combo);
  if (const QVariant color = index.data(TPropertyModel::ColorRole); color.isValid())
    AddColorDialog(*combo, index, color.value<QColor>());
  // The combo's line edit takes Enter before the delegate's filter sees it; commit from here.
  connect(combo->lineEdit(), &QLineEdit::returnPressed, this, [this, combo] {
    emit const_cast<TPropertyDelegate*>(this)->commitData(combo);
    emit const_cast<TPropertyDelegate*>(this)->closeEditor(combo, QAbstractItemDelegate::NoHint);
  });
  return combo;
}

void TPropertyDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  const QString text = index.data(Qt::EditRole).toString();
  if (const TEditor* own = EditorOf(index)) {
    own->SetText(editor, text);
  } else if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
    spin->setValue(text.toInt());
  } else if (auto* real = qobject_cast<QDoubleSpinBox*>(editor)) {
    real->setValue(text.toDouble());
  } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    combo->setCurrentIndex(combo->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    combo->setEditText(text);
  } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
    edit->setText(text);
    edit->selectAll();
  }
}

void TPropertyDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  QString text;
  if (const TEditor* own = EditorOf(index)) text = own->Text(editor);
  else if (auto* spin = qobject_cast<QSpinBox*>(editor)) text = QString::number(spin->value());
  else if (auto* real = qobject_cast<QDoubleSpinBox*>(editor)) text = WholeOrDecimal(*real);
  else if (auto* combo = qobject_cast<QComboBox*>(editor)) text = combo->currentText();
  else if (auto* edit = qobject_cast<QLineEdit*>(editor)) text = edit->text();
  else return;
  // An unchanged text writes nothing, so that closing an editor is no edit.
  if (text == index.data(Qt::EditRole).toString()) return;
  model->setData(index, text, Qt::EditRole);
}

} // namespace propview
