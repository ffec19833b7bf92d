#pragma once
// What the picture of the network emphasises: the nodes the last question's
// search took and the links it went along or answered from.

#include "core/model/knowledge_base.h"
#include "core/reasoning/answer_record.h"
#include "core/views/network_graph.h"

namespace kovira {

// The record keeps slot numbers as they were when the question was answered;
// only those that still hold the same name (and links still stored) are
// emphasised, so a network changed since then is never marked wrongly.
TGraphHighlight LastSearchHighlight(const TKnowledgeBase& kb, const TAnswerRecord& record);

}  // namespace kovira
