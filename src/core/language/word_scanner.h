#pragma once
// The word scanner: takes blank-separated words from the front of a sentence,
// cuts a sentence after a word, and reads the phrases the sentence forms are
// built from (an Object is one word; a Class is "A" or "AN" and an Object).
// No read changes the caller's sentence; a form reads an element, checks it,
// then cuts it off its own copy with TrimWord before reading the next one.
// While tracing, every read and cut explains itself in the reply.

#include <string_view>

#include "core/model/reply.h"
#include "core/model/short_str.h"

namespace kovira {

// Reads the first word of sentence into word. False (word left as it was)
// when that word is longer than a name can be.
bool NextToken(TReply& reply, const TSentence& sentence, TName& word);

// Removes from the front of sentence everything up to and including the first
// occurrence of word, and the one character after it.
void TrimWord(TReply& reply, TSentence& sentence, const TName& word);

// NextToken, true only when the word read is keyword.
bool IsKeyword(TReply& reply, const TSentence& sentence, TName& word, std::string_view keyword);

// A phrase reader of the kind below (Pindivid, Pclass, ...): the sentence
// forms that differ only in one phrase take the reader of that phrase.
using TPhraseRead = bool (*)(TReply&, const TSentence&, TName&);

// NextToken that reports an over-long word in a dialog and a history line.
bool Pobject(TReply& reply, const TSentence& sentence, TName& word);
// Pobject with one more dialog when it fails.
bool Pindivid(TReply& reply, const TSentence& sentence, TName& word);
// A Slot and a Filler are each an Object.
inline constexpr TPhraseRead Pslot = Pobject;
inline constexpr TPhraseRead Pfiller = Pobject;
// "A" or "AN", then an Object; on success word holds the Object word only.
bool Pclass(TReply& reply, const TSentence& sentence, TName& word);

// True when word ends in an apostrophe and "S" (TOM'S).
bool IsPossessive(const TName& word);

}  // namespace kovira
