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
// The column never lies further right than eight 28-point stops. The widest
// labels of the tool's reports of common media (MP4, MOV, MKV, WebM, FLAC,
// MP3, WAV, basic and extended) measure 189 px at 12 px, so all of them fit
// with a stop to spare, and a 523-point inspector keeps more than half its
// width for the values.
constexpr double kWidestColumn = 224;
// The TABs of a line end a hair apart, each past the one before it.
constexpr double kTabStep = 0.25;

struct LabelLine {
    QTextBlock block;
    int tabs;
    double labelWidth;
};

// The lines that start with a label and a run of TABs, with their widths.
std::vector<LabelLine> LabelLines(const QTextDocument& document) {
    const QFontMetricsF metrics(document.defaultFont());
    QHash<QString, double> widths;
    std::vector<LabelLine> lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        const qsizetype labelEnd = text.indexOf(u'\t');
        if (labelEnd <= 0)
            continue;
        qsizetype tabsEnd = labelEnd;
        while (tabsEnd < text.size() && text[tabsEnd] == u'\t')
            ++tabsEnd;
        const QString label = text.first(labelEnd);
        auto width = widths.constFind(label);
        if (width == widths.cend())
            width = widths.insert(label, metrics.horizontalAdvance(label));
        lines.push_back({block, static_cast<int>(tabsEnd - labelEnd), *width});
    }
    return lines;
}

double NextStop(double x, double distance) {
    return std::ceil(x / distance) * distance;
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
    const double distance = document.defaultTextOption().tabStopDistance();
    double widestFitting = 0;
    for (const LabelLine& line : lines)
        if (line.labelWidth + kGap <= kWidestColumn)
            widestFitting = std::max(widestFitting, line.labelWidth);
    const double column = NextStop(widestFitting + kGap, distance);

    // Setting tab positions is no edit the user could undo.
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const LabelLine& line : lines) {
        const double end = line.labelWidth + kGap <= kWidestColumn
                               ? column
                               : NextStop(line.labelWidth + kGap, distance);
        QTextBlockFormat format = line.block.blockFormat();
        format.setTabPositions(StopsEndingAt(end, line.tabs));
        cursor.setPosition(line.block.position());
        cursor.setBlockFormat(format);
    }
    cursor.endEditBlock();
    document.setUndoRedoEnabled(undo);
}

} // namespace platform
