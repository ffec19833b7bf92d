#pragma once
// The picture of the network with its row of buttons (+, -, Fit, what laid
// it out, Save picture): the network-information window's Picture page and
// the picture window's whole client area. Graphviz's dot lays the network
// out when it is on the search path (a process of its own under a time
// limit, on a thread, so that the window never waits); our layered layout
// otherwise, and meanwhile.
//
// Two ways of use, as in the desktop's: Rebuild lays the network out anew
// and shows each drawing fit for reading (network information); a
// following picture (Follow) is drawn anew only where the network or the
// emphasis changed, keeps its zoom, and lays a new fact out with the last
// picture as its hint, so that the boxes drawn stay where they were.

#include <windows.h>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "core/model/knowledge_base.h"
#include "core/picture/graph_layout.h"
#include "core/picture/layout_hint.h"
#include "core/views/network_graph.h"
#include "win/window/common/dpi.h"
#include "win/window/common/file_dialogs.h"
#include "win/window/common/routed_window.h"
#include "win/window/logic/picture_dot_output.h"
#include "win/window/picture_view.h"

namespace kovira {
class TConsole;
}

namespace kovira::win {

enum class TLayoutSource { None, Own, Dot };

class TPicturePanel final : private TRoutedWindow {
 public:
  // Control IDs of the panel's children.
  static constexpr int kIdZoomIn = 1401;
  static constexpr int kIdZoomOut = 1402;
  static constexpr int kIdFit = 1403;
  static constexpr int kIdLayoutLabel = 1404;
  static constexpr int kIdSavePicture = 1405;
  static constexpr int kIdView = 1406;
  static constexpr int kIdExtraButton = 1407;  // a button of the window's own, after Fit
  // How long a following picture waits for dot before our layout stands in.
  static constexpr UINT kStandInAfterMs = 500;
  static constexpr DWORD kDotTimeLimitMs = 4000;

  TPicturePanel(TConsole& console, std::wstring startFolder);
  ~TPicturePanel() override;

  // Makes the panel as a child of parent; extraButton: the caption of a
  // button of the window's own (kIdExtraButton, sent to parent), or none.
  bool Create(HWND parent, int id, const std::wstring& extraButton = {});
  HWND Hwnd() const { return Panel; }
  TPictureView& View() { return Viewer; }

  void SetFollowing(bool following) { Follows = following; }
  void Rebuild(const TKnowledgeBase& kb, const TGraphHighlight& highlight);
  // False when nothing changed.
  bool Follow(const TKnowledgeBase& kb, const TGraphHighlight& highlight);
  // Ends a dot still running (the window is hidden); our layout stays.
  void StopLayout();
  // The DPI changed or the font did: texts measured and laid out again.
  void FontChanged();
  TLayoutSource Source() const { return Shown; }

  // After "Save picture" tried to write a file (not when cancelled): its
  // name as shown, and whether it was written.
  std::function<void(const std::wstring& shownName, bool saved)> SaveEnded;

  void SavePictureClick();

 private:
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Attach(HWND window) override { Panel = window; }
  void LayOutControls();
  void MakeFonts();
  int NameSize() const;
  void LayOut(TNetworkGraph graph, std::string title);
  TGraphLayout OwnLayoutOf(const TNetworkGraph& graph, const TLayoutHint& hint) const;
  void Show(TGraphLayout layout, TLayoutSource source);
  void Draw(bool keepZoom);
  void ShowSource();
  void StartDot();
  void CancelDot();
  void DotDone();
  void StandInDue();

  TConsole& Con;
  HWND Panel = nullptr;
  HWND ZoomInButton = nullptr;
  HWND ZoomOutButton = nullptr;
  HWND FitButton = nullptr;
  HWND ExtraButton = nullptr;
  HWND LayoutLabel = nullptr;
  HWND SaveButton = nullptr;
  TPictureView Viewer;
  TMessageFont Font;
  std::shared_ptr<TPlanFonts> Fonts;
  TFileDialogState SaveDialog;
  bool Follows = false;

  TNetworkGraph NetGraph;                 // the newest, being laid out or drawn
  std::optional<TGraphLayout> OwnLayout;  // ours of it, while dot's may come
  bool Stopped = false;
  bool NewestDrawn = false;
  TNetworkGraph DrawnGraph;  // what the view shows
  TGraphLayout Layout;
  TGraphHighlight Emphasis;
  TLayoutSource Shown = TLayoutSource::None;
  std::string Problem;  // why dot's layout was not used
  std::string Title;    // UTF-8, for the SVG file

  // The dot running: its thread, its result, the event that ends it early.
  std::thread DotThread;
  HANDLE DotCancel = nullptr;
  std::mutex DotLock;
  std::optional<TDotResult> DotResult;
  unsigned DotGeneration = 0;
  bool DotRunning = false;
  bool StandInWaiting = false;
};

}  // namespace kovira::win
