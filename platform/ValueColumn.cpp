#include "platform/ValueColumn.h"

#include <QFontMetricsF>
#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {

// The least room between a label and its colon: two spaces at 12 px.
constexpr double kGap = 6;
// The column lies no further right than this: eight 28-point stops. The
// widest labels in the tool's basic and extended reports of common media
// (MP4, M4A, MOV, MKV, WebM, FLAC, MP3, Ogg, WAV) measure 189 px in the
// "System" face at 12 px, so every one of them fits with a stop to spare,
// and a 523-point inspector keeps more than half its width for the values.
constexpr double kWidestColumn = 224;
// The TABs of a line end a hair apart, each past the one before it.
constexpr double kTabStep = 0.25;

struct LabelLine {
    QTextBlock block;
    int tabs;
    // Where the TABs would end on their own: at the first ordinary stop past
    // the label and the gap.
    double ownEnd;
};

// The lines that start with a label and a run of TABs as long as the
// alignment gives one. Laying out a line costs time that grows with the
// square of its stops, so a line of a file's own TABs keeps the ordinary ones.
std::vector<LabelLine> LabelLines(const QTextDocument& document) {
    const QFontMetricsF metrics(document.defaultFont());
    const double distance = document.defaultTextOption().tabStopDistance();
    // Reports repeat their labels.
    QHash<QString, double> ownEnds;
    std::vector<LabelLine> lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        const qsizetype labelEnd = text.indexOf(u'\t');
        if (labelEnd <= 0)
            continue;
        qsizetype tabsEnd = labelEnd;
        while (tabsEnd < text.size() && text[tabsEnd] == u'\t')
            ++tabsEnd;
        const qsizetype tabs = tabsEnd - labelEnd;
        if (tabs > kMostLabelTabs)
            continue;
        const QString label = text.first(labelEnd);
        auto ownEnd = ownEnds.constFind(label);
        if (ownEnd == ownEnds.cend())
            ownEnd = ownEnds.insert(
                label, std::ceil((metrics.horizontalAdvance(label) + kGap) / distance) * distance);
        lines.push_back({block, static_cast<int>(tabs), *ownEnd});
    }
    return lines;
}

// Stops for `tabs` TABs that all end at `x`.
QList<QTextOption::Tab> StopsEndingAt(double x, int tabs) {
    QList<QTextOption::Tab> stops;
    for (int tab = tabs - 1; tab >= 0; --tab)
        stops.append(QTextOption::Tab(x - tab * kTabStep, QTextOption::LeftTab));
    return stops;
}

} // namespace

void AlignValueColumn(QTextDocument& document) {
    const std::vector<LabelLine> lines = LabelLines(document);
    if (lines.empty())
        return;
    // The furthest end that the widest column allows; wider labels keep
    // their own.
    double column = 0;
    for (const LabelLine& line : lines)
        if (line.ownEnd <= kWidestColumn)
            column = std::max(column, line.ownEnd);

    // Setting tab positions is no edit the user could undo.
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const LabelLine& line : lines) {
        const double end = line.ownEnd <= kWidestColumn ? column : line.ownEnd;
        QTextBlockFormat format = line.block.blockFormat();
        format.setTabPositions(StopsEndingAt(end, line.tabs));
        cursor.setPosition(line.block.position());
        cursor.setBlockFormat(format);
    }
    cursor.endEditBlock();
    document.setUndoRedoEnabled(undo);
}

} // namespace platform
