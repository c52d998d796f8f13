#include "app/viewhandler.h"
#include "app/windowscale.h"
#include "owndisplay.h"
#include "pagetour.h"
#include "testhome.h"
#include "virtualdevicetesting.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QJsonArray>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextLayout>
#include <QtTest>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <functional>

#include <algorithm>

// The bar over the mouse macro editor as a user meets it: JX230 > Remap > Macro in the real window
// of the built-in scenario. In each language and at the scale each screen gives, every control of
// the bar sits on one row inside the panel, side by side, named; a text without room ends in "…"
// with its whole text in a tool tip; no text is under 9 px.
class TestEditorBar : public QObject
{
    Q_OBJECT

    std::unique_ptr<PageTour> m_tour;
    QPointer<QQuickItem> m_panel;
    int m_mouse = -1;

    static QRectF sceneRect(const QQuickItem *item)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }

    QQuickItem *focused() const { return m_tour->focusItem(); }

    // Where the lines of a wrapped text end, laid out as the Text item lays them out.
    static QVector<int> lineEnds(const QQuickItem *text, const QString &plain)
    {
        QTextLayout layout(plain, text->property("font").value<QFont>());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        QVector<int> ends;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(text->width());
            ends << line.textStart() + line.textLength();
        }
        layout.endLayout();
        if (!ends.isEmpty())
            ends.removeLast();
        return ends;
    }

    // Whether a line of a label may end at end: between words. A Japanese label's words end where
    // a run of hiragana meets a new word, at a space or after a comma; a Korean label's at a space.
    static bool betweenWords(const QString &text, int end)
    {
        const QString plain = QString(text).remove(QChar(0x2060));
        end -= text.left(end).count(QChar(0x2060));
        if (end <= 0 || end >= plain.size())
            return true;
        const QChar a = plain.at(end - 1), b = plain.at(end);
        auto hiragana = [](QChar c) { return c.unicode() >= 0x3040 && c.unicode() <= 0x309F; };
        auto kana = [](QChar c) { return c.unicode() >= 0x3040 && c.unicode() <= 0x30FF; };
        if (a.isSpace() || b.isSpace())
            return true;
        if (std::any_of(plain.begin(), plain.end(), kana))
            return QStringLiteral("、。」）").contains(a) ||
                   (hiragana(a) && !hiragana(b) &&
                    !QStringLiteral("ぁぃぅぇぉっゃゅょーァィゥェォッャュョ、。").contains(b));
        return a.script() != QChar::Script_Hangul && b.script() != QChar::Script_Hangul;
    }

    static QString nameOf(QQuickItem *item)
    {
        QAccessibleInterface *iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        return iface ? iface->text(QAccessible::Name) : QString();
    }

    // Tab (Backtab) until the focus is on an item the accepting function takes; false when it comes
    // round without one.
    bool tabTo(const std::function<bool(QQuickItem *)> &wanted, bool backwards = false)
    {
        for (int i = 0; i < 300; ++i) {
            if (focused() && wanted(focused()))
                return true;
            if (!m_tour->press(backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                               backwards ? Qt::ShiftModifier : Qt::NoModifier))
                return false;
        }
        return false;
    }

    bool tabToName(const QString &name, bool backwards = false)
    {
        return tabTo([&](QQuickItem *item) { return nameOf(item) == name; }, backwards);
    }

    bool tabToObject(const QString &objectName, bool backwards = false)
    {
        return tabTo([&](QQuickItem *item) { return item->objectName() == objectName; }, backwards);
    }

    // The ops the mouse received since the journal was cleared, of those asked for.
    static QStringList opsOf(const QStringList &ops)
    {
        return orvane::test::journalOps(QStringLiteral("ms1"), ops);
    }

private slots:
    void initTestCase()
    {
        m_tour = std::make_unique<PageTour>(QString());
        QVERIFY2(m_tour->start(), qPrintable(m_tour->error()));
        int mouse = -1;
        for (int row = 0; m_tour->item(QStringLiteral("thumbnail_%1").arg(row)); ++row) {
            QQuickItem *name = m_tour->item(QStringLiteral("thumbnailName"),
                                            m_tour->item(QStringLiteral("thumbnail_%1").arg(row)));
            if (name && name->property("text").toString().contains(QLatin1String("JX230")))
                mouse = row;
        }
        QVERIFY2(mouse >= 0, "no JX230 on the home page");
        m_mouse = mouse;
        QQuickItem *page = m_tour->visit(TourStop{QStringLiteral("JX230 / Remap"), mouse, 21, QString()});
        QVERIFY2(page, qPrintable(m_tour->error()));
        QVERIFY(QTest::qWaitFor(
            [&] {
                QQuickItem *tab = m_tour->item(QStringLiteral("subTab_Macro"), page);
                return tab && m_tour->click(m_tour->item(QStringLiteral("tabArea"), tab)) &&
                       (m_panel = m_tour->item(QStringLiteral("msMacroSettingPanel"), page));
            },
            10000));
    }

    void cleanupTestCase() { m_tour.reset(); }

    void oneRow_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<int>("language");
        auto *view = qobject_cast<ViewHandler *>(m_tour->window());
        QVERIFY(view);
        const struct {
            const char *name;
            QSize screen;
            float asked;
        } screens[] = {{"1280 x 800", {1280, 800}, 1.0f},
                       {"2560 x 1600", {2560, 1600}, 1.0f},
                       {"2560 x 1600, zoomed in", {2560, 1600}, WindowScale::maxUserScale}};
        for (const auto &screen : screens) {
            const float scale = WindowScale::fitScale(screen.screen, view->baseSize(), screen.asked);
            for (int language = 0; language < 5; ++language)
                QTest::addRow("%s, %s", screen.name, qPrintable(PageTour::languageTag(language)))
                    << scale << language;
        }
    }

    void oneRow()
    {
        QFETCH(float, scale);
        QFETCH(int, language);
        auto *view = qobject_cast<ViewHandler *>(m_tour->window());
        if (!qFuzzyCompare(view->scale(), scale))
            view->setScale(scale);
        m_tour->setLanguage(language);
        m_tour->settle();
        QVERIFY(m_panel);
        QQuickItem *row = m_tour->item(QStringLiteral("editorBar"), m_panel);
        QVERIFY(row);
        const QRectF panel = sceneRect(m_panel);
        QVector<QQuickItem *> items;
        // What draws: the row's spacer draws nothing.
        for (QQuickItem *child : row->childItems()) {
            if (child->isVisible() && child->width() > 0 && child->height() > 0)
                items.append(child);
        }
        QVERIFY2(items.size() >= 10, qPrintable(QString::number(items.size())));
        const qreal middle = sceneRect(row).center().y();
        QRectF previous;
        for (QQuickItem *item : qAsConst(items)) {
            const QRectF r = sceneRect(item);
            const QString what = tourtext::describe(item);
            QVERIFY2(qAbs(r.center().y() - middle) <= 1.5, qPrintable(what + " is off the row"));
            QVERIFY2(panel.contains(r), qPrintable(what + " is outside the panel"));
            QVERIFY2(previous.isNull() || r.left() >= previous.right() - 0.5, qPrintable(what + " overlaps"));
            previous = r;
        }
        for (const char *name : {"msRecordButton", "msClearButton", "msUndoButton", "msSaveButton"}) {
            QQuickItem *button = m_tour->item(QLatin1String(name), row);
            QVERIFY2(button, name);
            QVERIFY2(!button->property("tip").toString().isEmpty(), name);
        }
        QVector<QQuickItem *> shown = tourtext::texts(row);
        shown.erase(std::remove_if(shown.begin(), shown.end(), [](QQuickItem *t) { return !t->isVisible(); }),
                    shown.end());
        QVERIFY(!shown.isEmpty());
        for (QQuickItem *text : qAsConst(shown)) {
            const QString what = tourtext::describe(text);
            QVERIFY2(text->property("font").value<QFont>().pixelSize() >= 9,
                     qPrintable(what + " is under 9 px"));
            // A label of a few words keeps its line; a longer one breaks between words only.
            const QString words = text->property("text").toString();
            const qreal natural = QFontMetricsF(text->property("font").value<QFont>())
                                      .horizontalAdvance(QString(words).remove(QChar(0x2060)));
            if (!text->inherits("QQuickText") || text->property("wrapMode").toInt() == 0)
                continue;
            if (natural + 2 <= 120 * scale)
                QVERIFY2(text->property("lineCount").toInt() == 1, qPrintable(what + " takes two lines"));
            for (int end : lineEnds(text, words))
                QVERIFY2(betweenWords(words, end), qPrintable(what + " breaks inside a word at " +
                                                              words.left(end) + "|" + words.mid(end)));
            if (!text->property("truncated").toBool())
                continue;
            QVERIFY2(text->property("elide").toInt() != Qt::ElideNone, qPrintable(what + " is cut"));
            QVERIFY2(tourtext::hasToolTip(text), qPrintable(what + " has no tool tip"));
        }
    }

    // A switch of the mouse pages is a check box to a screen reader, with its state, from the moment
    // one listens: Qt's button told a push button with no state until the first toggle whenever its
    // owner keeps the state itself (checkable false). Toggled from the screen reader, it says its
    // new state.
    void switchesSayTheirState_data()
    {
        QTest::addColumn<int>("module");
        QTest::addColumn<QString>("toggle");
        QTest::newRow("Remap > Macro: ignore delay between events") << 21 << "ignoreDelaySwitch";
        QTest::newRow("DPI: independent X and Y settings") << 20 << "xyToggleButton";
    }

    void switchesSayTheirState()
    {
        QFETCH(int, module);
        QFETCH(QString, toggle);
        m_tour->setLanguage(1);
        QQuickItem *page = m_tour->visit(TourStop{QStringLiteral("JX230"), m_mouse, module, QString()});
        QVERIFY2(page, qPrintable(m_tour->error()));
        if (module == 21) {
            QVERIFY(QTest::qWaitFor(
                [&] {
                    QQuickItem *tab = m_tour->item(QStringLiteral("subTab_Macro"), page);
                    return tab && m_tour->click(m_tour->item(QStringLiteral("tabArea"), tab)) &&
                           m_tour->item(toggle, page);
                },
                10000));
        }
        QQuickItem *item = m_tour->item(toggle, page);
        QVERIFY(item);
        QTRY_VERIFY(item->isVisible());
        // A screen reader connects now, to controls made without one.
        QAccessible::setActive(true);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
        QVERIFY(iface);
        auto says = [&](bool on) {
            return iface->role() == QAccessible::CheckBox && iface->state().checkable &&
                   bool(iface->state().checked) == on && item->property("checked").toBool() == on;
        };
        QVERIFY2(says(false), qPrintable(QStringLiteral("role %1, checkable %2, checked %3")
                                             .arg(iface->role())
                                             .arg(bool(iface->state().checkable))
                                             .arg(bool(iface->state().checked))));
        QAccessibleActionInterface *actions = iface->actionInterface();
        QVERIFY(actions && actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        actions->doAction(QAccessibleActionInterface::toggleAction());
        QTRY_VERIFY(says(true));
        actions->doAction(QAccessibleActionInterface::toggleAction());
        QTRY_VERIFY(says(false));
    }

    // "Times of cycle" is a spin box to a screen reader: its count and range are read, and its
    // increase and decrease step the count the field shows.
    void cycleCountIsASpinBox()
    {
        QQuickItem *page = m_tour->visit(TourStop{QStringLiteral("JX230"), m_mouse, 21, QString()});
        QVERIFY2(page, qPrintable(m_tour->error()));
        QQuickItem *field = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] {
                QQuickItem *tab = m_tour->item(QStringLiteral("subTab_Macro"), page);
                return tab && m_tour->click(m_tour->item(QStringLiteral("tabArea"), tab)) &&
                       (field = m_tour->item(QStringLiteral("spinField"),
                                             m_tour->item(QStringLiteral("cycleSpinBox"), page)));
            },
            10000));
        QAccessible::setActive(true);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(field);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::SpinBox);
        QVERIFY(!iface->text(QAccessible::Name).isEmpty());
        QAccessibleValueInterface *value = iface->valueInterface();
        QVERIFY(value);
        const int shown = field->property("text").toString().toInt();
        QVERIFY(shown >= 1);
        QCOMPARE(value->currentValue().toInt(), shown);
        QCOMPARE(value->minimumValue().toInt(), 1);
        QCOMPARE(value->maximumValue().toInt(), 65533);
        iface->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
        QTRY_COMPARE(field->property("text").toString().toInt(), shown + 1);
        QCOMPARE(value->currentValue().toInt(), shown + 1);
        iface->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
        QTRY_COMPARE(field->property("text").toString().toInt(), shown);
        QCOMPARE(value->currentValue().toInt(), shown);
    }

    // With the keyboard alone, as the device's journal shows: a macro is added, bound to one of the
    // mouse's buttons, renamed and deleted, each through a Tab stop named after what it does.
    void macroByKeysAlone()
    {
        m_tour->setLanguage(1);
        QQuickItem *page = m_tour->visit(TourStop{QStringLiteral("JX230"), m_mouse, 21, QString()});
        QVERIFY2(page, qPrintable(m_tour->error()));
        QQuickItem *list = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] {
                QQuickItem *tab = m_tour->item(QStringLiteral("subTab_Macro"), page);
                return tab && m_tour->click(m_tour->item(QStringLiteral("tabArea"), tab)) &&
                       (list = m_tour->item(QStringLiteral("msMacroDefinitionPanel"), page));
            },
            10000));
        m_tour->waitForDevices();
        QAccessible::setActive(true);
        const int before = list->property("rowCount").toInt();
        QVERIFY(m_tour->activate());
        page->nextItemInFocusChain(true)->forceActiveFocus(Qt::TabFocusReason);
        VirtualDevices::clearJournal();

        // Added: the new macro is written to the mouse and becomes the list's current row.
        QVERIFY2(tabToObject(QStringLiteral("macroAdd")), qPrintable(nameOf(focused())));
        QCOMPARE(nameOf(focused()), QStringLiteral("Add"));
        QVERIFY(m_tour->press(Qt::Key_Space));
        QTRY_COMPARE_WITH_TIMEOUT(list->property("rowCount").toInt(), before + 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(opsOf({"setMacro"}).size() == 1, 10000);
        QTRY_COMPARE(list->property("currentRow").toInt(), before);
        QQuickItem *row = m_tour->item(QStringLiteral("macroRow_%1").arg(before), list);
        QVERIFY(row);
        const QString name = nameOf(m_tour->item(QStringLiteral("macroRowArea"), row));
        QVERIFY(!name.isEmpty());

        // Filled: recorded from a key typed on the keyboard, then saved; a blank macro cannot be
        // bound.
        QVERIFY(tabToName(QStringLiteral("Start recording")));
        QVERIFY(m_tour->press(Qt::Key_Return));
        QQuickItem *bar = m_tour->item(QStringLiteral("msMacroSettingPanel"), page);
        QVERIFY(bar);
        auto events = [bar] {
            const QObject *editor = bar->property("editor").value<QObject *>();
            return editor ? editor->property("count").toInt() : 0;
        };
        // The hook listens a moment after it starts: a key it missed is typed again, as a user
        // who sees nothing recorded does.
        Display *x = XOpenDisplay(nullptr);
        QVERIFY(x);
        const KeyCode a = XKeysymToKeycode(x, XK_a);
        for (int attempt = 0; attempt < 5 && events() < 2; ++attempt) {
            // The server types into the window that has its input focus: this one, not another
            // test's on the shared server.
            QVERIFY(m_tour->activate());
            XTestFakeKeyEvent(x, a, True, 0);
            XTestFakeKeyEvent(x, a, False, 0);
            XSync(x, False);
            QTest::qWaitFor([&] { return events() >= 2; }, 2000);
        }
        XCloseDisplay(x);
        QVERIFY(events() >= 2);
        QVERIFY(m_tour->press(Qt::Key_Return));
        QCOMPARE(nameOf(focused()), QStringLiteral("Start recording"));
        QVERIFY(tabToName(QStringLiteral("Save")));
        QVERIFY(m_tour->press(Qt::Key_Space));
        QTRY_VERIFY_WITH_TIMEOUT(opsOf({"setMacro"}).size() == 2, 10000);
        // Save greys itself once saved: the focus goes on to the recorded events, told one by one.
        QTRY_VERIFY(focused() && focused()->objectName() == QLatin1String("eventFocus"));
        QVERIFY2(nameOf(focused()).contains(QLatin1String("pressed, 1 of")), qPrintable(nameOf(focused())));

        // Bound: a mouse button chosen from the keyboard, then the macro's Bind.
        QVERIFY(tabToObject(QStringLiteral("buttonFocus"), true));
        QVERIFY(m_tour->press(Qt::Key_Down));
        QVERIFY(m_tour->press(Qt::Key_Space));
        m_tour->waitForDevices();
        VirtualDevices::clearJournal();
        QVERIFY2(tabToName(QStringLiteral("Bind %1").arg(name)), qPrintable(nameOf(focused())));
        QVERIFY(m_tour->press(Qt::Key_Space));
        QTRY_VERIFY_WITH_TIMEOUT(opsOf({"setKeyInfo"}).size() == 1, 10000);
        QVERIFY(opsOf({"setMacro", "setMacroName", "deleteMacro"}).isEmpty());

        // Renamed: F2 on its row, a new name, Return.
        QVERIFY(tabToName(name, true));
        QVERIFY(m_tour->press(Qt::Key_F2));
        QQuickItem *input = m_tour->item(QStringLiteral("macroNameInput"), row);
        QTRY_VERIFY(input && focused() == input);
        QVERIFY(m_tour->press(Qt::Key_A, Qt::ControlModifier));
        for (const int key : {Qt::Key_B, Qt::Key_O, Qt::Key_S, Qt::Key_S})
            QVERIFY(m_tour->press(key));
        QVERIFY(m_tour->press(Qt::Key_Return));
        QTRY_VERIFY_WITH_TIMEOUT(opsOf({"setMacroName"}).size() == 1, 10000);
        QCOMPARE(orvane::test::journalLines(QStringLiteral("ms1"), {"setMacroName"})
                     .first()
                     .value(QStringLiteral("args"))
                     .toArray()
                     .last()
                     .toString(),
                 QStringLiteral("boss"));
        QTRY_COMPARE(nameOf(focused()), QStringLiteral("boss"));

        // Deleted: its Delete, then the question's confirmation; the button it played on goes back
        // to its own function first.
        VirtualDevices::clearJournal();
        QVERIFY(tabToName(QStringLiteral("Delete boss")));
        QVERIFY(m_tour->press(Qt::Key_Space));
        QVERIFY(tabToObject(QStringLiteral("rightButton")));
        QVERIFY(m_tour->press(Qt::Key_Space));
        QTRY_VERIFY_WITH_TIMEOUT(opsOf({"deleteMacro"}).size() == 1, 10000);
        QCOMPARE(opsOf({"setKeyInfo", "deleteMacro"}), (QStringList{"setKeyInfo", "deleteMacro"}));
        QTRY_COMPARE_WITH_TIMEOUT(list->property("rowCount").toInt(), before, 10000);
        // The keyboard is still in the list, on the row shown now.
        QTRY_VERIFY(focused() && focused()->objectName() == QLatin1String("macroRowArea"));
    }

    // In export mode each row's check box is named after its macro as a screen reader hears it
    // (Qt names a check box by its text, which these have none of).
    void exportChecksAreNamed()
    {
        QQuickItem *page = m_tour->visit(TourStop{QStringLiteral("JX230"), m_mouse, 21, QString()});
        QVERIFY2(page, qPrintable(m_tour->error()));
        QQuickItem *list = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] {
                QQuickItem *tab = m_tour->item(QStringLiteral("subTab_Macro"), page);
                return tab && m_tour->click(m_tour->item(QStringLiteral("tabArea"), tab)) &&
                       (list = m_tour->item(QStringLiteral("msMacroDefinitionPanel"), page));
            },
            10000));
        QAccessible::setActive(true);
        QVERIFY(m_tour->activate());
        page->nextItemInFocusChain(true)->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(tabToObject(QStringLiteral("macroExport")));
        QVERIFY(m_tour->press(Qt::Key_Space));
        QTRY_VERIFY(list->property("exportMode").toBool());
        QQuickItem *row = m_tour->item(QStringLiteral("macroRow_0"), list);
        QQuickItem *check = m_tour->item(QStringLiteral("macroCheck"), row);
        QVERIFY(check);
        const QString macro = nameOf(m_tour->item(QStringLiteral("macroRowArea"), row));
        QVERIFY(tabToObject(QStringLiteral("macroCheck")));
        QCOMPARE(focused(), check);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(check);
        QCOMPARE(iface->role(), QAccessible::CheckBox);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Export %1").arg(macro));
        QVERIFY(tabToObject(QStringLiteral("macroDeselect"), true));
        QVERIFY(m_tour->press(Qt::Key_Space));
        QTRY_VERIFY(!list->property("exportMode").toBool());
    }

    // The Combination tab's hint beside the macro tab breaks its lines between words in every
    // language on a 1280 x 800 screen: Japanese broke "最大2|キー".
    void combinationHintBreaksBetweenWords_data()
    {
        QTest::addColumn<int>("language");
        for (int language = 0; language < 5; ++language)
            QTest::addRow("%s", qPrintable(PageTour::languageTag(language))) << language;
    }

    void combinationHintBreaksBetweenWords()
    {
        QFETCH(int, language);
        QQuickItem *page = m_tour->visit(TourStop{QStringLiteral("JX230"), m_mouse, 21, QString()});
        QVERIFY2(page, qPrintable(m_tour->error()));
        const qreal before = m_tour->scale();
        m_tour->setScale(m_tour->scaleOn(QSize(1280, 800)));
        m_tour->setLanguage(language);
        QQuickItem *hint = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] {
                QQuickItem *tab = m_tour->item(QStringLiteral("subTab_Combination"), page);
                return tab && m_tour->click(m_tour->item(QStringLiteral("tabArea"), tab)) &&
                       (hint = m_tour->item(QStringLiteral("combHint"), page));
            },
            10000));
        m_tour->settle();
        const QString words = hint->property("text").toString();
        const QString what = tourtext::describe(hint);
        QStringList faults;
        for (int end : lineEnds(hint, words)) {
            if (!betweenWords(words, end))
                faults << words.left(end) + "|" + words.mid(end);
        }
        const QRectF panel = sceneRect(hint->parentItem());
        const bool inside = panel.contains(tourtext::drawnTextRect(hint));
        m_tour->setScale(before);
        m_tour->setLanguage(1);
        QVERIFY2(faults.isEmpty(),
                 qPrintable(what + " breaks inside a word: " + faults.join(QLatin1String(", "))));
        QVERIFY2(inside, qPrintable(what + " runs out of its panel"));
    }
};

ORVANE_TOUR_MAIN(TestEditorBar)
#include "tst_editorbar.moc"
