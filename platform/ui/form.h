#pragma once
// TForm: a window drawn by Qt. Its published properties write through to the window at once;
// a descendant fills itself from its form description when it is made.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/objects/component.h"
#include "platform/ui/control.h"
#include "platform/ui/events.h"
#include "platform/ui/form_parts.h"

class QWidget;

namespace platform::ui {

PLATFORM_DEFINE_ENUM(TBorderIcon, uint8_t, biSystemMenu, biMinimize, biMaximize, biHelp)
PLATFORM_SET(TBorderIcons, TBorderIcon)

PLATFORM_DEFINE_ENUM(TFormBorderStyle, uint8_t, bsNone, bsSingle, bsSizeable, bsToolWindow, bsSizeToolWin)

PLATFORM_DEFINE_ENUM(TFormPosition, uint8_t,
  poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
  poMainFormCenter, poOwnerFormCenter)

PLATFORM_DEFINE_ENUM(TWindowState, uint8_t, wsNormal, wsMinimized, wsMaximized)

class TForm : public TComponent {
  PLATFORM_CLASS(TForm, TComponent)
public:
  // Makes the window, hidden. Raises Exception when no Qt application runs (call
  // Application.Initialize first).
  explicit TForm(TComponent* AOwner);
  // Frees the owned components first, then the window.
  ~TForm() override;

  // Reads the form description (when there is one) and then runs OnCreate. A bad description
  // raises EFormError, and NewComponent or CreateForm frees the form.
  void AfterConstruction() override;

  QWidget* Window() const noexcept { return FWindow.get(); }
  // Shows the window (placed as Position says) and brings it to the front.
  void Show();
  void Hide();
  // Asks the window to close, as the user would: OnCloseQuery and OnClose decide.
  void Close();

  // The control that has (or, while the window is hidden, will get) the focus, or null.
  TControl* ActiveControl() const;
  // Gives the control the focus; null takes the focus from every control. Raises Exception for
  // a control placed on another form.
  void SetActiveControl(TControl* AValue);
  TBorderIcons BorderIcons() const noexcept { return FBorderIcons; }
  void SetBorderIcons(TBorderIcons AValue);
  TFormBorderStyle BorderStyle() const noexcept { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle AValue);
  String Caption() const;
  void SetCaption(const String& AValue);
  int32_t ClientWidth() const;
  void SetClientWidth(int32_t AValue);
  int32_t ClientHeight() const;
  void SetClientHeight(int32_t AValue);
  TColor Color() const noexcept { return FColor; }
  void SetColor(TColor AValue);
  TCursor Cursor() const noexcept { return FCursor; }
  void SetCursor(TCursor AValue);
  TBrush* Fill() const noexcept { return FFill.get(); }
  TFormFactor* FormFactor() const noexcept { return FFormFactor.get(); }
  const String& Hint() const noexcept { return FHint; }
  void SetHint(const String& AValue);
  int32_t Left() const;
  void SetLeft(int32_t AValue);
  int32_t Top() const;
  void SetTop(int32_t AValue);
  // The outer size, frame included once the window system has framed the window.
  int32_t Width() const;
  void SetWidth(int32_t AValue);
  int32_t Height() const;
  void SetHeight(int32_t AValue);
  TModalResult ModalResult() const noexcept { return FModalResult; }
  void SetModalResult(TModalResult AValue) noexcept { FModalResult = AValue; }
  TBounds* Padding() const noexcept { return FPadding.get(); }
  TFormPosition Position() const noexcept { return FPosition; }
  void SetPosition(TFormPosition AValue);
  bool ShowHint() const noexcept { return FShowHint; }
  void SetShowHint(bool AValue);
  bool Visible() const;
  void SetVisible(bool AValue);
  TWindowState WindowState() const;
  void SetWindowState(TWindowState AValue);

  const TNotifyEvent& OnCreate() const noexcept { return FOnCreate; }
  void SetOnCreate(const TNotifyEvent& AValue) { FOnCreate = AValue; }
  const TNotifyEvent& OnShow() const noexcept { return FOnShow; }
  void SetOnShow(const TNotifyEvent& AValue) { FOnShow = AValue; }
  const TNotifyEvent& OnResize() const noexcept { return FOnResize; }
  void SetOnResize(const TNotifyEvent& AValue) { FOnResize = AValue; }
  const TCloseEvent& OnClose() const noexcept { return FOnClose; }
  void SetOnClose(const TCloseEvent& AValue) { FOnClose = AValue; }
  const TCloseQueryEvent& OnCloseQuery() const noexcept { return FOnCloseQuery; }
  void SetOnCloseQuery(const TCloseQueryEvent& AValue) { FOnCloseQuery = AValue; }

  // Whether the user can change the window's size (by its border style).
  bool Resizable() const noexcept;
  // The controls placed on the form, in the order they were placed.
  const std::vector<TControl*>& Controls() const noexcept { return FControls; }

protected:
  // The form's description; the base has none, and an empty text is not read.
  virtual StringView FormDescription() const { return {}; }
  void Loaded() override;

private:
  friend class TControl;
  friend class TFormWindow;
  void InsertControl(TControl* AControl);
  void RemoveControl(TControl* AControl) noexcept;
  // Chains the focus order of the placed controls by TabOrder.
  void UpdateTabOrder();
  void ApplyWindowFlags();
  // Sets the client size, each side limited to 1 to 8192; a fixed window gets that size fixed.
  void ApplyClientSize(int64_t AWidth, int64_t AHeight);
  void ApplyBackground();
  void ApplyPadding();
  void ApplyPosition();
  void ApplyHint();
  // The controls that take the focus by Tab, in focus order.
  std::vector<TControl*> TabChain() const;
  // Runs OnCloseQuery and OnClose; true when the window may close (hide).
  bool CloseQuery();

  std::unique_ptr<QWidget> FWindow;
  std::vector<TControl*> FControls;
  TControl* FActiveControl = nullptr;
  TBorderIcons FBorderIcons{biSystemMenu, biMinimize, biMaximize};
  TFormBorderStyle FBorderStyle = bsSizeable;
  TColor FColor = TColor(static_cast<int32_t>(0x8000000F));
  TCursor FCursor{};
  std::unique_ptr<TBrush> FFill;
  std::unique_ptr<TFormFactor> FFormFactor;
  std::unique_ptr<TBounds> FPadding;
  String FHint;
  TModalResult FModalResult{};
  TFormPosition FPosition = poDefaultPosOnly;
  bool FShowHint = false;
  TNotifyEvent FOnCreate;
  TNotifyEvent FOnShow;
  TNotifyEvent FOnResize;
  TCloseEvent FOnClose;
  TCloseQueryEvent FOnCloseQuery;
};

} // namespace platform::ui
