#pragma once

// The value column of a text laid out in a text area. A report line holds a
// label, a run of TABs and its value; how many TABs a label gets was tuned
// for another face and other stops, so counting stops would scatter the
// values. Instead every label's TABs end at one x for the whole text: the
// column, set as per-line tab positions. The text itself keeps its TABs.
// Internal to the platform layer.

class QTextDocument;

namespace platform {

// The most TABs that a report's alignment gives a label: nine, after an
// empty one. A longer run after a label comes from the inspected file, not
// from the alignment.
constexpr int kMostLabelTabs = 9;

// Sets the tab positions of every label line of `document`: a line that
// starts with a label followed by at most kMostLabelTabs TABs, for the
// document's default font and tab distance. Other lines keep the ordinary
// stops.
void AlignValueColumn(QTextDocument& document);

} // namespace platform
