#pragma once
// The lines a Text item laid its text out in, as it draws them: where a wrapped text breaks, which
// its size and painted height do not tell.

#include <QQuickItem>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <private/qquicktext_p.h>
#include <private/qquicktext_p_p.h>
#include <private/qquicktextdocument_p.h>

namespace orvane::test
{

inline QStringList linesOf(const QTextLayout &layout)
{
    QStringList lines;
    const QString text = layout.text();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        lines.append(text.mid(line.textStart(), line.textLength()));
    }
    return lines;
}

// The text of each line of a Text item (plain, styled or rich), first to last; empty for another
// item or one that lays nothing out.
inline QStringList laidOutLines(QQuickItem *item)
{
    auto *text = qobject_cast<QQuickText *>(item);
    if (!text)
        return {};
    QQuickTextPrivate *d = QQuickTextPrivate::get(text);
    if (!d->richText)
        return linesOf(d->layout);
    QStringList lines;
    if (!d->extra.isAllocated() || !d->extra->doc)
        return lines;
    for (QTextBlock block = d->extra->doc->begin(); block.isValid(); block = block.next()) {
        if (block.layout())
            lines += linesOf(*block.layout());
    }
    return lines;
}

} // namespace orvane::test
