#include "core/promptmanager.h"
#include "device/keyboarddatahandler.h"
#include "messagelog.h"
#include "mouse/msremapmanager.h"
#include "testhome.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace
{
QHash<QString, KeyCodeInfo> table()
{
    return KeyBoardDataHandler::getKeyCodeMap({{QStringLiteral("country"), QStringLiteral("standard")}});
}

QStringList keywords(const QVector<MSRemapManager::PaletteKey> &keys)
{
    QStringList out;
    for (const MSRemapManager::PaletteKey &key : keys)
        out << key.entry.keywords;
    return out;
}
} // namespace

class TestMousePalette : public QObject
{
    Q_OBJECT

    QQmlEngine *m_engine = nullptr;
    PromptManager m_prompt;

    std::unique_ptr<QQuickItem> container()
    {
        QQmlComponent component(m_engine);
        component.setData("import QtQuick 2.15\nItem { width: 1400; height: 300 }", QUrl());
        return std::unique_ptr<QQuickItem>(qobject_cast<QQuickItem *>(component.create()));
    }

    QList<QQuickItem *> controls(QQuickItem *parent) const
    {
        QList<QQuickItem *> out;
        for (QQuickItem *child : parent->childItems())
            if (child->objectName() == QLatin1String("charControl"))
                out << child;
        return out;
    }

private slots:
    void initTestCase()
    {
        MessageLog::install(MessageLog::KeepDebugQuiet);
        m_engine = new QQmlEngine(this);
        m_engine->rootContext()->setContextProperty(QStringLiteral("scaleFactor"), 1.0);
        QQmlComponent fonts(m_engine);
        fonts.setData("import QtQuick 2.15\nLoader { source: \"qrc:/FontManager.qml\" }", QUrl());
        m_engine->rootContext()->setContextProperty(QStringLiteral("fontManager"), fonts.create());
    }

    void skips_data();
    void skips();
    void rowsCloseUp_data();
    void rowsCloseUp();
    void controlsCarryTheirFunction();
    void scaleMovesTheControls();
    void anotherTabReplacesTheControls();
    void dragSourceGoneWithItsPage();
};

void TestMousePalette::skips_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("chip");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    QTest::newRow("chip 13") << 0 << "JX230 NL" << 13 << QStringList{"DPI+", "Config cycle", "Disable key"}
                             << QStringList{"DIY", "Sniper button", "Fire button", "Dongle cycle"};
    QTest::newRow("chip 2") << 0 << "ZK7PRO" << 2 << QStringList{"Fire button", "Sniper button", "DIY"}
                            << QStringList{"Dongle cycle"};
    QTest::newRow("chip 3") << 0 << "ZK7PRO" << 3 << QStringList{"Dongle cycle"} << QStringList();
    QTest::newRow("JX230 NL") << 0 << "JX230 NL" << 0 << QStringList{"DIY"} << QStringList();
    QTest::newRow("JX230") << 0 << "JX230" << 0 << QStringList{"左击", "右滚"} << QStringList{"DIY"};
    QTest::newRow("XUW368MAX") << 0 << "XUW368MAX" << 0 << QStringList() << QStringList{"DIY"};
    QTest::newRow("keyboard without Fn")
        << 2 << "JX230" << 0 << QStringList{"Ctrl_L", "C"} << QStringList{"Fn"};
}

void TestMousePalette::skips()
{
    QFETCH(int, tab);
    QFETCH(QString, device);
    QFETCH(int, chip);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    const QStringList shown = keywords(MSRemapManager::paletteKeys(tab, device, chip, 1.0f, table()));
    for (const QString &k : present)
        QVERIFY2(shown.contains(k), qPrintable(k));
    for (const QString &k : absent)
        QVERIFY2(!shown.contains(k), qPrintable(k));
}

// The basic tab places its controls by column; a skipped one leaves no gap.
void TestMousePalette::rowsCloseUp_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("chip");
    QTest::addColumn<float>("scale");
    QTest::addColumn<QStringList>("secondRow");

    QTest::newRow("chip 13") << "JX230 NL" << 13 << 1.0f
                             << QStringList{"DPI+",       "DPI-",         "DPI cycle+",
                                            "DPI cycle-", "Config cycle", "Disable key"};
    QTest::newRow("chip 3") << "JX230" << 3 << 1.0f
                            << QStringList{"DPI+",         "DPI-",         "DPI cycle+",
                                           "DPI cycle-",   "Fire button",  "Sniper button",
                                           "Config cycle", "Dongle cycle", "Disable key"};
    QTest::newRow("chip 0 at 1.5") << "JX230" << 0 << 1.5f
                                   << QStringList{"DPI+",         "DPI-",        "DPI cycle+",
                                                  "DPI cycle-",   "Fire button", "Sniper button",
                                                  "Config cycle", "Disable key"};
}

void TestMousePalette::rowsCloseUp()
{
    QFETCH(QString, device);
    QFETCH(int, chip);
    QFETCH(float, scale);
    QFETCH(QStringList, secondRow);
    const QVector<MSRemapManager::PaletteKey> keys =
        MSRemapManager::paletteKeys(0, device, chip, scale, table());
    QStringList row;
    int column = 0;
    for (const MSRemapManager::PaletteKey &key : keys) {
        if (qFuzzyCompare(key.rect.y(), 42.0 * scale)) {
            row << key.entry.keywords;
            QCOMPARE(key.rect.x(), 127.0 * column * scale);
            QCOMPARE(key.rect.size(), QSizeF(126.0 * scale, 42.0 * scale));
            ++column;
        }
    }
    QCOMPARE(row, secondRow);
}

void TestMousePalette::controlsCarryTheirFunction()
{
    auto parent = container();
    QVERIFY(parent);
    MSRemapManager remap(nullptr, nullptr, nullptr, &m_prompt, nullptr, nullptr, QStringLiteral("JX230"));
    remap.instCharControls(0, parent.get());
    const QList<QQuickItem *> made = controls(parent.get());
    QCOMPARE(made.size(), 17);
    QCOMPARE(remap.charControlCount(), 17);
    QQuickItem *fire = nullptr;
    for (QQuickItem *c : made)
        if (c->property("keyword").toString() == QLatin1String("Fire button"))
            fire = c;
    QVERIFY(fire);
    QCOMPARE(fire->property("type").toInt(), 51);
    QCOMPARE(fire->property("code").toInt(), 2);
    QCOMPARE(fire->property("alias").toString(), QStringLiteral("Fire button"));
    QCOMPARE(fire->property("style").toString(), QStringLiteral("basic"));
    QCOMPARE(fire->position(), QPointF(127 * 4, 42));

    // A drag start picks it and marks it alone.
    remap.showDuplicateRect(fire);
    QVERIFY(fire->property("dragged").toBool());
    QCOMPARE(remap.text(), QStringLiteral("Fire button"));
    remap.showDuplicateRect(made.first());
    QVERIFY(!fire->property("dragged").toBool());
}

void TestMousePalette::scaleMovesTheControls()
{
    auto parent = container();
    MSRemapManager remap(nullptr, nullptr, nullptr, &m_prompt, nullptr, nullptr, QStringLiteral("JX230"));
    remap.instCharControls(1, parent.get());
    const QList<QQuickItem *> made = controls(parent.get());
    QCOMPARE(made.size(), 22);
    QCOMPARE(made.at(3)->x(), 120.0);
    QCOMPARE(made.at(3)->property("style").toString(), QStringLiteral("multimedia"));
    remap.onScaleFactorChanged(1.5f);
    QCOMPARE(made.at(3)->x(), 180.0);
    QCOMPARE(made.at(3)->width(), 60.0);
    // The AI tab has no controls to move.
    remap.instCharControls(3, parent.get());
    remap.onScaleFactorChanged(1.0f);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(controls(parent.get()).size(), 0);
}

void TestMousePalette::anotherTabReplacesTheControls()
{
    auto parent = container();
    auto manager = std::make_unique<MSRemapManager>(nullptr, nullptr, nullptr, &m_prompt, nullptr, nullptr,
                                                    QStringLiteral("JX230"));
    manager->instCharControls(1, parent.get());
    manager->instCharControls(0, parent.get());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(controls(parent.get()).size(), 17);
    // The manager takes its controls with it, also when the page outlives it.
    manager.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(controls(parent.get()).size(), 0);
}

// The page's drag source goes with the page; a manager that outlives it holds no dangling item.
void TestMousePalette::dragSourceGoneWithItsPage()
{
    MSRemapManager remap(nullptr, nullptr, nullptr, &m_prompt, nullptr, nullptr, QStringLiteral("JX230"));
    QSignalSpy changed(&remap, &MSRemapManager::draggedRectChanged);
    auto page = container();
    remap.setDraggedRect(page.get());
    QCOMPARE(remap.draggedRect(), page.get());
    page.reset();
    QCOMPARE(remap.draggedRect(), nullptr);
    QCOMPARE(changed.count(), 1);
}

ORVANE_TEST_MAIN(TestMousePalette)
#include "tst_palette.moc"
