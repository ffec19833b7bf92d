/*
 * Forwards the program's calls to the methods of Module.page and brings the answers back. One-way
 * calls send their text through JsCall or JsCall2 and do not wait. The dialogs go through the
 * EM_ASYNC_JS functions, which hold the C++ caller suspended until the page's promise settles.
 * Input box settings travel out as one JSON text, and a typed answer returns as a heap string that
 * Take copies and frees.
 */
#include "web/page_bridge.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

// Every text goes over as a pointer and a length, so that no copy with a
// terminating zero is needed and a zero byte inside cannot cut it short.
// clang-format off
EM_JS(void, JsCall, (const char* method, const char* text, int length), {
  Module.page[UTF8ToString(method)](UTF8ToString(text, length));
});
EM_JS(void, JsCall2, (const char* method, const char* a, int aLength, const char* b, int bLength), {
  Module.page[UTF8ToString(method)](UTF8ToString(a, aLength), UTF8ToString(b, bLength));
});
// A bool arrives in JavaScript as the number 0 or 1, so !! makes it a real boolean before the page
// sees it.
EM_JS(void, JsUndoState, (int canUndo, int canRedo), {
  Module.page.undoState(!!canUndo, !!canRedo);
});
EM_ASYNC_JS(int, JsShowMsgDlg, (const char* text, int length, int kind, int buttons), {
  return await Module.page.showMsgDlg(UTF8ToString(text, length), kind, buttons);
});
// The answer comes back as one string in memory that the program frees, or 0
// when cancelled. Two fields are joined by a line feed, which no field holds.
EM_ASYNC_JS(char*, JsInputBox, (const char* fields, int length), {
  const answer = await Module.page.inputBox(JSON.parse(UTF8ToString(fields, length)));
  return answer === null ? 0 : allocateUTF8(answer);
});
// Follows the same ownership rule as JsInputBox. Only null means cancelled: an empty name still
// comes back as an allocated string.
EM_ASYNC_JS(char*, JsAskFileName, (int dialog, const char* title, int titleLength,
                                   const char* offered, int offeredLength, int open), {
  const name = await Module.page.askFileName(dialog, UTF8ToString(title, titleLength),
                                             UTF8ToString(offered, offeredLength), !!open);
  return name === null ? 0 : allocateUTF8(name);
});
// clang-format on

namespace kovira::page {

namespace {

// The method name must end in a zero byte, since it crosses without a length; the text need not.
// The page gets its own copy of the text, so the view has to stay valid only during the call.
void Call(const char* method, std::string_view text) {
  JsCall(method, text.data(), static_cast<int>(text.size()));
}

// A JSON string: the texts for an input box go over in one piece.
std::string Quoted(std::string_view utf8) {
  std::string out = "\"";
  // Bytes from 0x80 up pass through unchanged. Where char is signed they are negative, so without
  // the cast below a UTF-8 byte such as 0xC5 would be escaped as a control character.
  for (char c : utf8) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      static const char kHex[] = "0123456789abcdef";
      out += "\\u00";
      out += kHex[(c >> 4) & 0xF];
      out += kHex[c & 0xF];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// Takes the string the page allocated; false for none.
bool Take(char* answer, std::string& into) {
  // On a cancelled dialog the caller's string keeps its old value.
  if (answer == nullptr) return false;
  into.assign(answer);
  // The string came from the C heap through allocateUTF8, so it is released with free, and only
  // after the copy.
  std::free(answer);
  return true;
}

}  // namespace

void AddHistoryLine(std::string_view utf8) {
  Call("addHistoryLine", utf8);
}
void ClearHistory() {
  Call("clearHistory", "");
}
void SetCommandText(std::string_view utf8) {
  Call("setCommandText", utf8);
}
void AddCommandEntry(std::string_view utf8) {
  Call("addCommandEntry", utf8);
}
void ClearCommandBox() {
  Call("clearCommandBox", "");
}
void SetStatusText(std::string_view utf8) {
  Call("setStatusText", utf8);
}
void SetCaption(std::string_view utf8) {
  Call("setCaption", utf8);
}
void OfferDownload(std::string_view path) {
  Call("offerDownload", path);
}
void Closed() {
  Call("closed", "");
}

void ShowWindow(std::string_view window, std::string_view utf8Lines) {
  JsCall2("showWindow", window.data(), static_cast<int>(window.size()), utf8Lines.data(),
          static_cast<int>(utf8Lines.size()));
}

void ShowNetInfo(std::string_view utf8Lines, std::string_view utf8Dot) {
  JsCall2("showNetInfo", utf8Lines.data(), static_cast<int>(utf8Lines.size()), utf8Dot.data(),
          static_cast<int>(utf8Dot.size()));
}

void UndoState(bool canUndo, bool canRedo) {
  JsUndoState(canUndo, canRedo);
}

int ShowMsgDlg(std::string_view utf8Text, int kind, int buttons) {
  return JsShowMsgDlg(utf8Text.data(), static_cast<int>(utf8Text.size()), kind, buttons);
}

bool InputLine(std::string_view caption, std::string_view prompt, std::string& value,
               std::size_t limit) {
  // Gives, for example, {"caption":"C","prompts":["P"],"values":["V"],"limits":[40]}; the arrays
  // let one page method serve one field or two.
  const std::string fields = "{\"caption\":" + Quoted(caption) + ",\"prompts\":[" + Quoted(prompt) +
                             "],\"values\":[" + Quoted(value) + "],\"limits\":[" +
                             std::to_string(limit) + "]}";
  return Take(JsInputBox(fields.data(), static_cast<int>(fields.size())), value);
}

bool InputTwoLines(std::string_view caption, std::string_view prompt1, std::string_view prompt2,
                   std::string& value1, std::string& value2, std::size_t limit1,
                   std::size_t limit2) {
  const std::string fields = "{\"caption\":" + Quoted(caption) + ",\"prompts\":[" +
                             Quoted(prompt1) + "," + Quoted(prompt2) + "],\"values\":[" +
                             Quoted(value1) + "," + Quoted(value2) + "],\"limits\":[" +
                             std::to_string(limit1) + "," + std::to_string(limit2) + "]}";
  std::string both;
  if (!Take(JsInputBox(fields.data(), static_cast<int>(fields.size())), both)) return false;
  // For "ab\ncd" split is 2, giving "ab" and "cd". Without a line feed, the whole answer goes to
  // value1 and value2 becomes empty.
  const std::size_t split = both.find('\n');
  value1 = both.substr(0, split);
  value2 = split == std::string::npos ? std::string() : both.substr(split + 1);
  return true;
}

bool AskFileName(int dialog, std::string_view title, std::string_view offered, bool open,
                 std::string& name) {
  return Take(JsAskFileName(dialog, title.data(), static_cast<int>(title.size()), offered.data(),
                            static_cast<int>(offered.size()), open ? 1 : 0),
              name);
}

}  // namespace kovira::page
