/*
 * Turns INI text into sections of key and value pairs, and those back into text. Parse cuts the
 * text line by line and stores each pair through Set, the same way callers do, so the checks there
 * hold for both. Sections are searched in order with a comparison blind to case, and Text writes
 * them in that order, adding quotes where Parse would otherwise take something off a value.
 */
#include "win/window/logic/ini_text.h"

#include <algorithm>

namespace kovira::win {

namespace {

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Lower(x) == Lower(y); });
}

// A name or value that would change the file's lines is not written.
bool FitsOnALine(std::string_view text) {
  return text.find_first_of("\r\n") == std::string_view::npos;
}

// A value whose blanks at either end would be trimmed, or that starts with
// a quote of its own, is written between quotes.
bool NeedsQuotes(std::string_view value) {
  return !value.empty() && (value != Trimmed(value) || value.front() == '"');
}

}  // namespace

TIniText TIniText::Parse(std::string_view text) {
  TIniText ini;
  // The mark goes before any line is cut: Trimmed does not count it as a blank, so it would become
  // part of the first name.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::string section;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = Trimmed(text.substr(0, end));
    // Cut off before any of the continues below, so that each pass shortens the text and the loop
    // ends. Without a line feed the rest of the text is the last line.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      const std::size_t close = line.find(']');
      if (close != std::string_view::npos)
        section = std::string(Trimmed(line.substr(1, close - 1)));
      continue;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view key = Trimmed(line.substr(0, equals));
    // Set would overwrite an equal key, so the first one is protected here: after "a=1", a line
    // "A=2" in the same section changes nothing.
    if (key.empty() || ini.Get(section, key)) continue;
    std::string_view value = Trimmed(line.substr(equals + 1));
    // A lone quote is both front and back, hence the size check. Just one pair comes off, so a
    // value written as ""a"" is read as "a" with its own quotes.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    ini.Set(section, key, value);
  }
  return ini;
}

std::string TIniText::Text() const {
  std::string text;
  for (const TSection& section : Sections) {
    if (section.Entries.empty()) continue;
    if (!text.empty()) text += "\r\n";
    // The nameless section can do without a header only in first place; further down it gets "[]",
    // or its keys would be read as part of the section above.
    if (!section.Name.empty() || &section != &Sections.front())
      text += "[" + section.Name + "]\r\n";
    for (const auto& [key, value] : section.Entries)
      text += key + "=" + (NeedsQuotes(value) ? "\"" + value + "\"" : value) + "\r\n";
  }
  return text;
}

TIniText::TSection* TIniText::Find(std::string_view section) {
  for (TSection& s : Sections)
    if (SameName(s.Name, section)) return &s;
  return nullptr;
}

const TIniText::TSection* TIniText::Find(std::string_view section) const {
  for (const TSection& s : Sections)
    if (SameName(s.Name, section)) return &s;
  return nullptr;
}

std::optional<std::string> TIniText::Get(std::string_view section, std::string_view key) const {
  if (const TSection* s = Find(section))
    for (const auto& [name, value] : s->Entries)
      if (SameName(name, key)) return value;
  return std::nullopt;
}

void TIniText::Set(std::string_view section, std::string_view key, std::string_view value) {
  // Refused without a word to the caller, and before a section is created for it. A "]" would end
  // the header early, and a "=" would split the key in the wrong place when read back.
  if (!FitsOnALine(section) || !FitsOnALine(key) || !FitsOnALine(value) ||
      section.find(']') != std::string_view::npos || key.find('=') != std::string_view::npos)
    return;
  TSection* s = Find(section);
  if (s == nullptr) s = &Sections.emplace_back(TSection{std::string(section), {}});
  for (auto& [name, old] : s->Entries)
    if (SameName(name, key)) {
      old = std::string(value);
      return;
    }
  s->Entries.emplace_back(std::string(key), std::string(value));
}

std::vector<std::pair<std::string, std::string>> TIniText::Entries(std::string_view section) const {
  if (const TSection* s = Find(section)) return s->Entries;
  return {};
}

void TIniText::RemoveSection(std::string_view section) {
  std::erase_if(Sections, [section](const TSection& s) { return SameName(s.Name, section); });
}

}  // namespace kovira::win
