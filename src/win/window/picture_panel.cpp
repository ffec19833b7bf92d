/*
 * Draws a network in a panel with a row of buttons, taking its layout from two sources: a layered
 * layout computed at once on the window's thread, and Graphviz's dot run on a worker thread. A
 * request enters through Rebuild or Follow, passes through LayOut and ends in Show, which makes a
 * layout the drawn one and hands the view a new plan. The worker leaves its result in DotResult
 * under DotLock and posts a message with its generation, so that a cancelled run's message is
 * ignored. The flags DotRunning, StandInWaiting, NewestDrawn and Stopped say how far the newest
 * graph has come.
 */
#include "win/window/picture_panel.h"

#include <algorithm>
#include <cwctype>
#include <utility>

#include "core/console.h"
#include "core/picture/dot_plain_parser.h"
#include "core/picture/layered_layout.h"
#include "core/picture/layout_hint.h"
#include "core/picture/picture_plan.h"
#include "core/picture/picture_svg.h"
#include "core/storage/charset.h"
#include "core/storage/file_system.h"
#include "core/storage/safe_file_write.h"
#include "core/views/network_dot.h"
#include "win/window/common/secondary_frame.h"
#include "win/window/common/wide_text.h"
#include "win/window/picture_dot_process.h"

namespace kovira::win {

namespace {

constexpr wchar_t kClassName[] = L"KoviraPicturePanel";
constexpr UINT kDotDoneMessage = WM_APP + 20;  // wParam: the run's generation
constexpr UINT_PTR kStandInTimer = 1;
constexpr int kNameSize = 12;      // the names' size at 96 DPI
constexpr double kPngScale = 2.0;  // a PNG has twice the pixels of the picture at 96 DPI

// A dot before the last slash belongs to a folder: "C:\a.b\Net" gives an empty extension,
// "Net.SVG" gives "svg".
std::wstring LowerExtension(const std::wstring& path) {
  const std::size_t dot = path.find_last_of(L'.');
  const std::size_t slash = path.find_last_of(L"\\/");
  if (dot == std::wstring::npos || (slash != std::wstring::npos && dot < slash)) return {};
  std::wstring extension = path.substr(dot + 1);
  for (wchar_t& c : extension) c = static_cast<wchar_t>(std::towlower(c));
  return extension;
}

// The caption's width plus 16 pixels of padding, but not less than least; both are designed at 96
// DPI and scaled here.
int ButtonWidth(HWND window, HFONT font, const wchar_t* text, UINT dpi, int least) {
  const SIZE size = TextExtent(window, font, text, static_cast<int>(wcslen(text)));
  return std::max(ScalePx(least, dpi), static_cast<int>(size.cx) + ScalePx(16, dpi));
}

}  // namespace

TPicturePanel::TPicturePanel(TConsole& console, std::wstring startFolder) : Con(console) {
  SaveDialog.IsOpen = false;
  SaveDialog.Title = L"Save picture";
  // The order matters: SavePictureClick takes filter index 2, counted from 1, as PNG.
  SaveDialog.Filters = {{L"SVG picture (*.svg)", L"*.svg"}, {L"PNG image (*.png)", L"*.png"}};
  SaveDialog.DefaultExt = L"svg";
  SaveDialog.InitialDir = std::move(startFolder);
  SaveDialog.FileName = L"Network.svg";
}

// The worker uses this object's DotLock and DotResult, so it must be ended and joined before the
// members go; destroying a joinable std::thread would also end the program.
TPicturePanel::~TPicturePanel() {
  CancelDot();
  DestroyUnrouted(Panel);
}

bool TPicturePanel::Create(HWND parent, int id, const std::wstring& extraButton) {
  WNDCLASSEXW type{};
  type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  type.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  type.lpszClassName = kClassName;
  if (!CreateRouted(type, WS_EX_CONTROLPARENT, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, parent,
                    id))
    return false;
  ZoomInButton = CreateControl(Panel, L"BUTTON", L"+", WS_TABSTOP | BS_PUSHBUTTON, kIdZoomIn);
  ZoomOutButton = CreateControl(Panel, L"BUTTON", L"-", WS_TABSTOP | BS_PUSHBUTTON, kIdZoomOut);
  FitButton = CreateControl(Panel, L"BUTTON", L"Fit", WS_TABSTOP | BS_PUSHBUTTON, kIdFit);
  if (!extraButton.empty())
    ExtraButton =
        CreateControl(Panel, L"BUTTON", extraButton, WS_TABSTOP | BS_PUSHBUTTON, kIdExtraButton);
  LayoutLabel = CreateControl(Panel, L"STATIC", L"",
                              SS_LEFTNOWORDWRAP | SS_CENTERIMAGE | SS_ENDELLIPSIS, kIdLayoutLabel);
  SaveButton =
      CreateControl(Panel, L"BUTTON", L"Save picture", WS_TABSTOP | BS_PUSHBUTTON, kIdSavePicture);
  // The view is handed Fonts when it is created, so they are made first. The panel's own font
  // follows, because LayOutControls measures the captions with it.
  MakeFonts();
  if (!Viewer.Create(Panel, kIdView, Fonts)) return false;
  Font.Make(WindowDpi(Panel));
  SetFontOnChildren(Panel, Font.Handle());
  LayOutControls();
  return true;
}

LRESULT TPicturePanel::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      LayOutControls();
      return 0;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        // The keyboard goes on to the picture, so that "+", "-" and "0"
        // work after a click on a button too.
        case kIdZoomIn:
          Viewer.ZoomIn();
          SetFocus(Viewer.Hwnd());
          return 0;
        case kIdZoomOut:
          Viewer.ZoomOut();
          SetFocus(Viewer.Hwnd());
          return 0;
        case kIdFit:
          Viewer.Fit();
          SetFocus(Viewer.Hwnd());
          return 0;
        case kIdSavePicture:
          SavePictureClick();
          return 0;
        case kIdExtraButton:
          // The message goes up unchanged, so the parent sees the same control ID as if the button
          // were its own.
          SendMessageW(GetParent(Panel), WM_COMMAND, wParam, lParam);
          return 0;
      }
      break;
    case WM_TIMER:
      if (wParam == kStandInTimer) StandInDue();
      return 0;
    case kDotDoneMessage:
      // A run cancelled after it posted its message leaves that message in the queue. Its
      // generation no longer matches, so it cannot be taken for the end of the run that followed.
      if (static_cast<unsigned>(wParam) == DotGeneration) DotDone();
      return 0;
  }
  return DefWindowProcW(Panel, message, wParam, lParam);
}

// Places the buttons from the left, Save picture at the right edge and the label in the room
// between. At 96 DPI "+" stands at x 2, "-" at 2 + 28 + 2 = 32 and Fit at 62, and the view begins
// at y 2 + 25 + 2 = 29. In a panel too narrow for them Save stays right of the other buttons and
// the label's width becomes 0.
void TPicturePanel::LayOutControls() {
  const UINT dpi = WindowDpi(Panel);
  const auto px = [dpi](int designed) { return ScalePx(designed, dpi); };
  RECT client{};
  GetClientRect(Panel, &client);
  const int gap = px(2);
  const int rowHeight = px(25);
  HFONT font = Font.Handle();
  int x = gap;
  const auto place = [&](HWND control, int width) {
    if (control == nullptr) return;
    MoveWindow(control, x, gap, width, rowHeight, TRUE);
    x += width + gap;
  };
  place(ZoomInButton, px(28));
  place(ZoomOutButton, px(28));
  place(FitButton, ButtonWidth(Panel, font, L"Fit", dpi, 40));
  if (ExtraButton != nullptr) {
    wchar_t caption[64] = {};
    // Read back from the button because its owner may change the caption after Create.
    GetWindowTextW(ExtraButton, caption, 64);
    place(ExtraButton, ButtonWidth(Panel, font, caption, dpi, 75));
  }
  const int saveWidth = ButtonWidth(Panel, font, L"Save picture", dpi, 75);
  const int labelLeft = x + px(4);
  const int saveLeft = std::max(labelLeft, static_cast<int>(client.right) - gap - saveWidth);
  MoveWindow(LayoutLabel, labelLeft, gap, std::max(0, saveLeft - gap - labelLeft), rowHeight, TRUE);
  MoveWindow(SaveButton, saveLeft, gap, saveWidth, rowHeight, TRUE);
  const int top = gap + rowHeight + gap;
  MoveWindow(Viewer.Hwnd(), gap, top, std::max(0, static_cast<int>(client.right) - 2 * gap),
             std::max(0, static_cast<int>(client.bottom) - top - gap), TRUE);
}

// The panel measures names with the same font object the view paints with, so boxes and texts
// agree; replacing one without the other would break that.
void TPicturePanel::MakeFonts() {
  const LOGFONTW face = MessageLogFont(WindowDpi(Panel));
  Fonts = std::make_shared<TPlanFonts>(face.lfFaceName);
  Viewer.SetFonts(Fonts);
}

int TPicturePanel::NameSize() const {
  return ScalePx(kNameSize, WindowDpi(Panel));
}

// LayOut takes its arguments by value, so passing NetGraph and Title hands it copies that survive
// its own assignments to these members.
void TPicturePanel::FontChanged() {
  Font.Make(WindowDpi(Panel));
  SetFontOnChildren(Panel, Font.Handle());
  MakeFonts();
  LayOutControls();
  // The boxes were measured in the old size.
  if (Shown != TLayoutSource::None) LayOut(NetGraph, Title);
}

void TPicturePanel::Rebuild(const TKnowledgeBase& kb, const TGraphHighlight& highlight) {
  // Set before LayOut, which may draw at once with it.
  Emphasis = highlight;
  LayOut(BuildNetworkGraph(kb), Cp1250ToUtf8(kb.GetNetTitle()));
}

bool TPicturePanel::Follow(const TKnowledgeBase& kb, const TGraphHighlight& highlight) {
  TNetworkGraph graph = BuildNetworkGraph(kb);
  std::string title = Cp1250ToUtf8(kb.GetNetTitle());
  // Without this a first graph equal to the still empty NetGraph would not be laid out. It is
  // false while a first layout is on its way, so repeated calls do not start dot again.
  const bool never = Shown == TLayoutSource::None && !DotRunning && !StandInWaiting;
  if (graph != NetGraph || Stopped || never) {
    Emphasis = highlight;
    LayOut(std::move(graph), std::move(title));
    return true;
  }
  // A new title alone needs no drawing and counts as no change; it is kept for the saved file.
  Title = std::move(title);
  if (highlight == Emphasis) return false;
  Emphasis = highlight;
  // The layout does not depend on the emphasis, so a new plan is enough. With nothing drawn yet,
  // the stored emphasis is used by the first Show.
  if (Shown != TLayoutSource::None) Draw(true);
  return true;
}

TGraphLayout TPicturePanel::OwnLayoutOf(const TNetworkGraph& graph, const TLayoutHint& hint) const {
  const TTextMeasure measure = PlanTextMeasure(Fonts);
  const int size = NameSize();
  return LayeredLayout(
      graph, [&](const TGraphNode& node) { return NodeBoxSize(node, size, measure); },
      [&](const TGraphEdge& edge) { return EdgeLabelSize(edge, size, measure); }, hint);
}

// Starts the newest graph from a clean state. The old run has to be cancelled before NetGraph is
// replaced, because DotDone reads dot's output against NetGraph.
void TPicturePanel::LayOut(TNetworkGraph graph, std::string title) {
  CancelDot();
  KillTimer(Panel, kStandInTimer);
  StandInWaiting = false;
  NetGraph = std::move(graph);
  Title = std::move(title);
  Problem.clear();
  OwnLayout.reset();
  Stopped = false;
  NewestDrawn = false;
  // What is drawn now guides a following picture's new layout, so that a
  // new fact moves the boxes already on the board as little as it can.
  const TLayoutHint hint =
      Follows && Shown != TLayoutSource::None ? LayoutHintFrom(DrawnGraph, Layout) : TLayoutHint{};
  TGraphLayout own = OwnLayoutOf(NetGraph, hint);
  if (!FindDot()) {
    Problem = "dot not found";
    Show(std::move(own), TLayoutSource::Own);
    return;
  }
  if (Follows) {
    // The picture shown stays until dot's layout comes, or ours stands in
    // for it when dot is late.
    OwnLayout = std::move(own);
    // If dot ends after 300 ms, ours is not drawn; if it takes 2 seconds, ours appears at 500 ms
    // and dot's replaces it. Should the timer fail, DotDone still shows ours when dot gives no
    // layout.
    StandInWaiting = SetTimer(Panel, kStandInTimer, kStandInAfterMs, nullptr) != 0;
  } else {
    Show(std::move(own), TLayoutSource::Own);
  }
  StartDot();
  // DotRunning is set now, so the label written by an earlier Show changes to the running text.
  ShowSource();
}

void TPicturePanel::StartDot() {
  const std::optional<std::wstring> program = FindDot();
  if (!program) return;
  // A manual reset event stays signalled once set, whenever the worker comes to look at it.
  DotCancel = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  const unsigned generation = ++DotGeneration;
  DotRunning = true;
  // dot sees no emphasis: where things go does not depend on it.
  std::string text = Cp1250ToUtf8(NetworkDot(NetGraph));
  // The worker gets copies of the handles, the generation and the text, so it does not read
  // members that the window's thread may change meanwhile.
  HWND panel = Panel;
  HANDLE cancel = DotCancel;
  DotThread =
      std::thread([this, panel, cancel, generation, program = *program, text = std::move(text)] {
        TDotResult result = RunDot(program, text, kDotTimeLimitMs, cancel);
        {
          std::lock_guard<std::mutex> hold(DotLock);
          DotResult = std::move(result);
        }
        // Posted, not sent: a sent message would wait for the window's thread, which may itself be
        // waiting in CancelDot for this thread to end.
        PostMessageW(panel, kDotDoneMessage, generation, 0);
      });
}

// Does no harm with no run under way. The event is closed after the join, since the worker may use
// it until then. For example, a run started as generation 2 is cancelled to 3 and the next starts
// as 4, so a late message with 2 is dropped.
void TPicturePanel::CancelDot() {
  if (DotThread.joinable()) {
    if (DotCancel != nullptr) SetEvent(DotCancel);
    DotThread.join();  // dot is ended at once: this is short
  }
  if (DotCancel != nullptr) CloseHandle(DotCancel);
  DotCancel = nullptr;
  ++DotGeneration;  // a result already posted is not wanted
  DotRunning = false;
  std::lock_guard<std::mutex> hold(DotLock);
  DotResult.reset();
}

// Runs when the message of the current run arrives. Posting it is the worker's last step, so the
// join is short.
void TPicturePanel::DotDone() {
  if (DotThread.joinable()) DotThread.join();
  if (DotCancel != nullptr) CloseHandle(DotCancel);
  DotCancel = nullptr;
  // Cleared before Show, or the label would go on saying that dot is running.
  DotRunning = false;
  std::optional<TDotResult> result;
  {
    std::lock_guard<std::mutex> hold(DotLock);
    result = std::exchange(DotResult, std::nullopt);
  }
  std::optional<TGraphLayout> layout;
  if (result && result->Ok) {
    layout = ParseDotPlain(result->Plain, NetGraph);
    if (!layout) Problem = "unreadable output from dot";
  } else {
    // Reached when dot reported a failure, with its own text, or when no result was left.
    Problem = result ? result->Problem : "dot gave nothing";
  }
  KillTimer(Panel, kStandInTimer);
  StandInWaiting = false;
  if (layout) {
    FitBoxesToNames(*layout, NetGraph, NameSize(), PlanTextMeasure(Fonts));
    Show(std::move(*layout), TLayoutSource::Dot);
    return;
  }
  // If ours already stood in, the picture is current and only the label has to change, now giving
  // the reason in Problem.
  if (!NewestDrawn && OwnLayout) Show(*OwnLayout, TLayoutSource::Own);
  ShowSource();
}

void TPicturePanel::StandInDue() {
  KillTimer(Panel, kStandInTimer);
  StandInWaiting = false;
  // OwnLayout is copied, and DotRunning stays set, so the label still says that Graphviz is at
  // work.
  if (OwnLayout && DotRunning) Show(*OwnLayout, TLayoutSource::Own);
}

void TPicturePanel::StopLayout() {
  // With nothing under way the picture is finished, and marking it as stopped would cause a
  // needless new layout.
  if (!DotRunning && !StandInWaiting) return;
  CancelDot();
  KillTimer(Panel, kStandInTimer);
  StandInWaiting = false;
  // A following picture lays the network out again when it is next asked
  // to follow it, instead of keeping a layout that was only a stand-in.
  Stopped = Follows;
  Problem = "the window was closed";
  ShowSource();
}

void TPicturePanel::Show(TGraphLayout layout, TLayoutSource source) {
  // Kept apart from NetGraph, which LayOut replaces while the old picture is still on view. A
  // change of emphasis in that time must be drawn with the graph that Layout belongs to.
  DrawnGraph = NetGraph;
  Layout = std::move(layout);
  Shown = source;
  NewestDrawn = true;
  // A following picture keeps its zoom; the network information shows
  // each drawing fit for reading.
  Draw(Follows);
}

void TPicturePanel::Draw(bool keepZoom) {
  Viewer.SetPlan(BuildPicturePlan(DrawnGraph, Layout, Emphasis, NameSize(), PlanTextMeasure(Fonts)),
                 keepZoom);
  ShowSource();
}

void TPicturePanel::ShowSource() {
  std::string text;
  if (DotRunning)
    text = "Laying out with Graphviz...";
  else if (Shown == TLayoutSource::Dot)
    text = "Laid out by Graphviz dot";
  else if (Shown == TLayoutSource::Own && !Problem.empty())
    text = "Simple layout (" + Problem + ")";
  else
    text = "Laying out...";
  SetWindowTextW(LayoutLabel, WideFromUtf8(text).c_str());
}

void TPicturePanel::SavePictureClick() {
  const std::optional<std::wstring> name = AskFileNameW(GetAncestor(Panel, GA_ROOT), SaveDialog);
  if (!name) return;
  // The extension decides; a name with neither takes the type chosen.
  const std::wstring extension = LowerExtension(*name);
  // "net.PNG" is written as PNG and "net.svg" as SVG whatever filter is chosen; "net" or "net.v2"
  // follows the filter.
  const bool png = extension == L"png" || (extension != L"svg" && SaveDialog.FilterIndex == 2);
  SaveDialog.FilterIndex = png ? 2 : 1;
  const TPicturePlan& plan = Viewer.Plan();
  std::optional<std::string> bytes;
  if (png) {
    // The plan is measured in pixels at the window's DPI, which this takes out again. At 144 DPI
    // names are 18 pixels and the scale is 2 * 12 / 18 = 1.33, giving names of 24 pixels, the same
    // as 12 * 2 at 96 DPI.
    bytes = PlanPng(plan, *Fonts, kPngScale * kNameSize / NameSize());
  } else {
    TSvgOptions options;
    options.Title = Title.empty() ? "Network" : Title;
    bytes = PictureSvg(plan, options);
  }
  const TFilePath path = PathFromWide(*name);
  // This text stands when there are no bytes, and then no file is touched.
  TFileWriteOutcome outcome{"The picture could not be drawn."};
  if (bytes) {
    TSystemFileSystem files;
    outcome = WriteFileSafely(files, path.System(), *bytes);
  }
  // Calling an empty std::function throws, so a panel without a listener needs the test.
  if (SaveEnded) SaveEnded(ShownName(path), outcome.Ok());
  if (outcome.Ok()) return;
  TWideText wide;
  const std::string shown = wide.FromWide(*name);
  Con.ShowApplicationError(outcome.NotCreated
                               ? "Cannot create file " + shown + "."
                               : "Cannot write file " + shown + ": " + outcome.Failure);
}

}  // namespace kovira::win
