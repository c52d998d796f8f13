#include "owndisplay.h"
#include "pagetour.h"
#include "testhome.h"
#include "virtualdevicetesting.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QJSValue>
#include <QJsonArray>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>

#include <functional>

// The module pages from the keyboard alone, in the real window over the built-in scenario: from the
// page's first focus Tab reaches every element Qt's accessibility tree lists as interactive there
// (a list, tab list or table counts once: arrows move inside it), a few keys change one setting of
// the device (its journal holds the write), and the page's own pictures say what they show.
class TestKeys : public QObject
{
    Q_OBJECT

    std::unique_ptr<PageTour> m_tour;
    QVector<TourStop> m_stops;

    // Module ids of the pages (DeviceManager.qml's table).
    enum Module {
        KbLighting = 0,
        KbPerformance = 1,
        KbRemap = 2,
        KbSettings = 4,
        KbTravel = 5,
        MsDpi = 20,
        MsRemap = 21,
        MsParameters = 23,
        StLighting = 27,
        HpAudio = 40,
        HpSurround = 41,
        HpMicrophone = 42
    };

    QQuickWindow *window() const { return m_tour->window(); }
    QQuickItem *focused() const { return m_tour->focusItem(); }

    QQuickItem *open(int module)
    {
        for (const TourStop &stop : qAsConst(m_stops)) {
            if (stop.overlay.isEmpty() && stop.module == module) {
                QQuickItem *page = m_tour->visit(stop);
                // The page fills itself from the device's answers, read on its worker thread.
                m_tour->waitForDevices();
                // As a screen reader that starts now finds the page: the controls made while none
                // listened take their roles.
                QAccessible::setActive(true);
                return page;
            }
        }
        return nullptr;
    }

    bool activate() { return m_tour->activate(); }

    bool press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        return m_tour->press(key, modifiers);
    }

    // The page's first focus: the first item of the page in the window's Tab chain, as the key
    // into the page (from the module bar) lands on it.
    bool enter(QQuickItem *page)
    {
        if (!activate())
            return false;
        QQuickItem *first = page->nextItemInFocusChain(true);
        if (!first || !page->isAncestorOf(first))
            return false;
        first->forceActiveFocus(Qt::TabFocusReason);
        return focused() && page->isAncestorOf(focused());
    }

    static QString describe(QQuickItem *item)
    {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
        const QString name = iface ? iface->text(QAccessible::Name) : QString();
        QString type = tourtext::typeName(item);
        if (!item->objectName().isEmpty())
            type += QLatin1Char(' ') + item->objectName();
        QStringList way;
        for (QQuickItem *i = item->parentItem(); i && way.size() < 3; i = i->parentItem()) {
            if (!i->objectName().isEmpty())
                way.prepend(i->objectName());
        }
        return QStringLiteral("\"%1\" (%2 in %3)").arg(name, type, way.join(QLatin1String(" > ")));
    }

    static bool interactive(QAccessible::Role role)
    {
        switch (role) {
        case QAccessible::Button:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::Slider:
        case QAccessible::SpinBox:
        case QAccessible::Dial:
        case QAccessible::ComboBox:
        case QAccessible::PageTab:
        case QAccessible::ListItem:
        case QAccessible::EditableText:
        case QAccessible::ButtonMenu:
        case QAccessible::ButtonDropDown:
        case QAccessible::Link:
            return true;
        default:
            return false;
        }
    }

    static bool composite(QAccessible::Role role)
    {
        return role == QAccessible::List || role == QAccessible::Table || role == QAccessible::Tree ||
               role == QAccessible::PageTabList;
    }

    static bool shown(QQuickItem *item)
    {
        return item->isVisible() && item->isEnabled() && item->opacity() > 0.01;
    }

    static bool holdsInteractive(QQuickItem *item)
    {
        for (QQuickItem *child : item->childItems()) {
            if (!shown(child))
                continue;
            if (child->activeFocusOnTab())
                return true;
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(child);
            if ((iface && interactive(iface->role())) || holdsInteractive(child))
                return true;
        }
        return false;
    }

    // What the accessibility tree lists as interactive under item, a composite as one element.
    static void interactiveElements(QQuickItem *item, QVector<QQuickItem *> *out)
    {
        for (QQuickItem *child : item->childItems()) {
            if (!shown(child))
                continue;
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(child);
            if (iface && composite(iface->role())) {
                if (holdsInteractive(child))
                    out->append(child);
                continue;
            }
            // A control inside another (a slider's - and +) is an element of its own.
            if (iface && interactive(iface->role()))
                out->append(child);
            interactiveElements(child, out);
        }
    }

    // The element a focused item stands for: itself or the nearest of its ancestors the tree lists.
    static QQuickItem *elementOf(QQuickItem *focus, const QVector<QQuickItem *> &elements)
    {
        for (QQuickItem *i = focus; i; i = i->parentItem()) {
            if (elements.contains(i))
                return i;
        }
        return focus;
    }

    // Presses Tab (Shift+Tab backwards) until the focus is on the item named so (or on the click
    // area of a button named so); false when it comes round without finding it.
    bool tabTo(const QString &objectName, bool backwards = false)
    {
        for (int i = 0; i < 400; ++i) {
            QQuickItem *now = focused();
            if (now && (now->objectName() == objectName ||
                        (now->parentItem() && now->parentItem()->objectName() == objectName)))
                return true;
            if (!press(backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                       backwards ? Qt::ShiftModifier : Qt::NoModifier))
                return false;
        }
        return false;
    }

    // Runs a key script: "tab:<objectName>" (Tab until there), "backtab:<objectName>",
    // "check:<objectName>" (Tab there and Space unless it is on already), or a key name ("right",
    // "space", ...), each separated by a space.
    bool play(const QString &script, QString *error)
    {
        static const QHash<QString, int> keys{{"left", Qt::Key_Left},    {"right", Qt::Key_Right},
                                              {"up", Qt::Key_Up},        {"down", Qt::Key_Down},
                                              {"space", Qt::Key_Space},  {"return", Qt::Key_Return},
                                              {"escape", Qt::Key_Escape}};
        for (const QString &step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString target = step.section(QLatin1Char(':'), 1);
            bool ok = false;
            if (step.startsWith(QLatin1String("tab:")))
                ok = tabTo(target);
            else if (step.startsWith(QLatin1String("backtab:")))
                ok = tabTo(target, true);
            else if (step.startsWith(QLatin1String("check:")))
                ok = tabTo(target) && (focused()->property("checked").toBool() || press(Qt::Key_Space));
            else if (keys.contains(step))
                ok = press(keys.value(step));
            if (!ok) {
                *error = QStringLiteral("step \"%1\" failed; the focus is on %2")
                             .arg(step, focused() ? describe(focused()) : QStringLiteral("nothing"));
                return false;
            }
        }
        return true;
    }

    // Tabs from the page's first focus round to it again; what went wrong, empty when every
    // interactive element was reached and nothing else took the focus.
    QStringList walkTabs(QQuickItem *page)
    {
        QVector<QQuickItem *> elements;
        interactiveElements(page, &elements);
        if (elements.isEmpty())
            return {QStringLiteral("no interactive element on the page")};
        if (!enter(page))
            return {QStringLiteral("Tab from the page's focus goes to ") +
                    (focused() ? describe(focused()) : QStringLiteral("nothing"))};
        QQuickItem *first = focused();
        QVector<QQuickItem *> reached;
        for (int i = 0; i < 600; ++i) {
            QQuickItem *now = focused();
            if (now && page->isAncestorOf(now)) {
                QQuickItem *element = elementOf(now, elements);
                if (!reached.contains(element))
                    reached << element;
            }
            if (!press(Qt::Key_Tab))
                return {QStringLiteral("the window never became active")};
            if (focused() == first)
                break;
        }
        QStringList failures;
        if (focused() != first) // Tab comes round: no item keeps the focus
            failures << QStringLiteral("Tab never came round; it stays on ") +
                            (focused() ? describe(focused()) : QStringLiteral("nothing"));
        for (QQuickItem *element : qAsConst(elements)) {
            if (!reached.contains(element))
                failures << QStringLiteral("not reached: ") + describe(element);
        }
        for (QQuickItem *item : qAsConst(reached)) {
            if (!elements.contains(item))
                failures << QStringLiteral("focused, but not interactive to a screen reader: ") +
                                describe(item);
        }
        if (failures.isEmpty() && reached.size() != elements.size())
            failures << QStringLiteral("reached %1 of %2 elements").arg(reached.size()).arg(elements.size());
        return failures;
    }

    // Whether a picture's roving focus has its items: some, and the one it starts on when the page
    // names one (the current DPI level). A page fills them in from the device's answers on a worker
    // thread, later still on a busy machine.
    static bool pictureFilled(QQuickItem *roving)
    {
        QVariant list;
        if (roving->metaObject()->indexOfMethod("candidates()") < 0 ||
            !QMetaObject::invokeMethod(roving, "candidates", Q_RETURN_ARG(QVariant, list)))
            return true; // not a picture: nothing to wait for
        const QJSValue items = list.value<QJSValue>();
        const int count = items.property(QStringLiteral("length")).toInt();
        const QJSValue wanted = roving->property("preferred").value<QJSValue>().call();
        if (count == 0)
            return false;
        if (wanted.isNull() || wanted.isUndefined())
            return true;
        for (int i = 0; i < count; ++i)
            if (items.property(quint32(i)).strictlyEquals(wanted))
                return true;
        return false;
    }

    static QQuickItem *find(QQuickItem *root, const QString &objectName)
    {
        for (QQuickItem *child : root->childItems()) {
            if (!child->isVisible())
                continue;
            if (child->objectName() == objectName)
                return child;
            if (QQuickItem *found = find(child, objectName))
                return found;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        // Empty: the built-in scenario.
        m_tour = std::make_unique<PageTour>(qEnvironmentVariable("ORVANE_TOUR_SCENARIO"));
        QVERIFY2(m_tour->start(), qPrintable(m_tour->error()));
        m_tour->setLanguage(1); // en_US: the names below are read in English
        m_stops = m_tour->discover();
        QVERIFY(m_stops.size() > 2);
    }

    void tabReachesEveryElement_data()
    {
        QTest::addColumn<int>("module");
        QTest::newRow("keyboard lighting") << int(KbLighting);
        QTest::newRow("keyboard remap") << int(KbRemap);
        QTest::newRow("mouse DPI") << int(MsDpi);
        QTest::newRow("mouse remap") << int(MsRemap);
        QTest::newRow("headset audio") << int(HpAudio);
        QTest::newRow("station lighting") << int(StLighting);
    }

    void tabReachesEveryElement()
    {
        QFETCH(int, module);
        QQuickItem *page = open(module);
        QVERIFY2(page, qPrintable(m_tour->error()));
        // A page still filling in from the device's answers (late on a busy machine) may change
        // under the walk: a walk that misses an element is made again on the page as it is then.
        QStringList failures;
        for (int walk = 0; walk < 3; ++walk) {
            failures = walkTabs(page);
            if (failures.isEmpty())
                break;
        }
        QVERIFY2(failures.isEmpty(), qPrintable(QLatin1Char('\n') + failures.join(QLatin1Char('\n'))));
    }

    void keysChangeSetting_data()
    {
        QTest::addColumn<int>("module");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QStringList>("ops");
        QTest::addColumn<QString>("script");
        // A character of the palette onto a key: the character first, then the key.
        QTest::newRow("key remap") << int(KbRemap) << "kb1" << QStringList{"setKeyInfo"}
                                   << "tab:characterFocus right right space backtab:keyFocus right space";
        QTest::newRow("lighting effect")
            << int(KbLighting) << "kb1" << QStringList{"setCurLightModel"} << "tab:effectFocus right space";
        QTest::newRow("performance mode")
            << int(KbPerformance) << "kb1" << QStringList{"setPerformanceMode"} << "tab:modeCard1 right";
        QTest::newRow("DPI level") << int(MsDpi) << "ms1" << QStringList{"setCurDpiLevel"}
                                   << "tab:levelFocus right space";
        QTest::newRow("mouse button remap") << int(MsRemap) << "ms1" << QStringList{"setKeyInfo"}
                                            << "tab:buttonFocus down space tab:functionFocus right space";
        QTest::newRow("equaliser band")
            << int(HpAudio) << "hs1" << QStringList{"setEqValue"} << "tab:eqSlider_3 up up";
        QTest::newRow("station effect")
            << int(StLighting) << "st1" << QStringList{"setDgStripModel"} << "tab:effect_1 space";
        // The travel page writes to the keys chosen: all of them first.
        QTest::newRow("trigger travel") << int(KbTravel) << "kb1" << QStringList{"setTriggerTravel"}
                                        << "tab:selectButton_all space tab:travelSlider up";
        QTest::newRow("RT sensitivity")
            << int(KbTravel) << "kb1" << QStringList{"setSensitivity"}
            << "tab:selectButton_all space check:rtSwitch tab:triggerSensitivitySlider up";
        QTest::newRow("dead zone") << int(KbTravel) << "kb1" << QStringList{"setDeadZone"}
                                   << "tab:selectButton_all space check:rtSwitch tab:deadZoneSlider up";
        QTest::newRow("keyboard sleep")
            << int(KbSettings) << "kb1" << QStringList{"setSleepTime"} << "tab:kbSleepSlider up";
        QTest::newRow("sensor angle")
            << int(MsParameters) << "ms1" << QStringList{"setSensorAngle"} << "tab:sensorAngleDial up";
        QTest::newRow("surround") << int(HpSurround) << "hs1"
                                  << QStringList{"setSurroundOnOff", "setVirtualSurroundOnOff"}
                                  << "tab:surroundSwitch space";
        QTest::newRow("colour") << int(KbLighting) << "kb1" << QStringList{"setTrendLightModelInfo"}
                                << "tab:presetFocus right space";
        QTest::newRow("station brightness") << int(StLighting) << "st1" << QStringList{"setDgStripModelInfo"}
                                            << "tab:stLightBrightnessPanel up";
        QTest::newRow("microphone input")
            << int(HpMicrophone) << "hs1" << QStringList{"setMicInput"} << "tab:micSlider up";
    }

    void keysChangeSetting()
    {
        QFETCH(int, module);
        QFETCH(QString, device);
        QFETCH(QStringList, ops);
        QFETCH(QString, script);
        QQuickItem *page = open(module);
        QVERIFY2(page, qPrintable(m_tour->error()));
        // Keys on a picture still empty would land on nothing.
        for (const QString &step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            QQuickItem *target = step.startsWith(QLatin1String("tab:")) ? find(page, step.mid(4)) : nullptr;
            if (target)
                QTRY_VERIFY2_WITH_TIMEOUT(pictureFilled(target),
                                          qPrintable(step + QStringLiteral(" stays empty")), 20000);
        }
        QVERIFY2(enter(page), "Tab from the page's focus stays out of the page");
        VirtualDevices::clearJournal();
        QString error;
        QVERIFY2(play(script, &error), qPrintable(error));
        // The write goes out on the device's worker thread.
        QTRY_VERIFY2_WITH_TIMEOUT(!orvane::test::journalLines(device, ops).isEmpty(),
                                  qPrintable(orvane::test::journalOps(device).join(QLatin1Char(' '))), 10000);
        // The character in hand, if any, is put down again.
        press(Qt::Key_Escape);
    }

    // Tab round every page of the device and back with Shift+Tab: moving the focus changes nothing
    // on the device (a control that writes its value again on losing the focus would).
    void tabWritesNothing_data()
    {
        QTest::addColumn<QString>("device");
        // Every device the scenario shows pages of.
        QStringList devices;
        for (const TourStop &stop : qAsConst(m_stops)) {
            const int cut = stop.name.indexOf(QStringLiteral(" / "));
            if (stop.overlay.isEmpty() && cut > 0 && !devices.contains(stop.name.left(cut)))
                devices << stop.name.left(cut);
        }
        QVERIFY2(!devices.isEmpty(), "the scenario shows no device pages");
        for (const QString &device : qAsConst(devices))
            QTest::newRow(qPrintable(device)) << device;
    }

    void tabWritesNothing()
    {
        QFETCH(QString, device);
        QStringList written;
        int pages = 0;
        for (const TourStop &stop : qAsConst(m_stops)) {
            if (!stop.overlay.isEmpty() || !stop.name.startsWith(device + QStringLiteral(" / ")))
                continue;
            QQuickItem *page = m_tour->visit(stop);
            QVERIFY2(page, qPrintable(stop.name + QStringLiteral(": ") + m_tour->error()));
            m_tour->waitForDevices();
            QVERIFY2(enter(page), qPrintable(stop.name + QStringLiteral(": Tab stays out of the page")));
            ++pages;
            VirtualDevices::clearJournal();
            QQuickItem *first = focused();
            int steps = 0;
            do {
                QVERIFY(press(Qt::Key_Tab));
            } while (focused() != first && ++steps < 400);
            for (int back = 0; back <= steps; ++back)
                QVERIFY(press(Qt::Key_Backtab, Qt::ShiftModifier));
            m_tour->waitForDevices();
            // Reads, and what the devices report by themselves (a keyboard's demo of key presses),
            // are no writes.
            for (const QString &op : orvane::test::journalOps()) {
                if (!op.startsWith(QLatin1String("get")) && !op.startsWith(QLatin1String("has")) &&
                    !op.startsWith(QLatin1String("signal:")))
                    written << stop.name + QStringLiteral(": ") + op;
            }
        }
        QVERIFY2(pages > 1, qPrintable(device + QStringLiteral(" shows no pages")));
        QVERIFY2(written.isEmpty(), qPrintable(QLatin1Char('\n') + written.join(QLatin1Char('\n'))));
    }

    void customItemsSpeak_data()
    {
        QTest::addColumn<int>("module");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("focus"); // Tab to it first: it names what it is on
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value"); // empty: it carries no value
        QTest::newRow("key cap") << int(KbRemap) << "keyCap" << false << "^Key \\S+"
                                 << "";
        QTest::newRow("keyboard picture") << int(KbRemap) << "keyFocus" << true << "^Key \\S+"
                                          << "";
        QTest::newRow("keyboard picture, no key yet")
            << int(KbLighting) << "keyFocus" << false << "^Keyboard$"
            << "";
        QTest::newRow("characters") << int(KbRemap) << "characterFocus" << true << "^\\S"
                                    << "";
        // The colour square is a slider of its brightness, in percent.
        QTest::newRow("colour square") << int(KbLighting) << "colorPalette" << false << "^Colour square$"
                                       << "^\\d+$";
        QTest::newRow("DPI level") << int(MsDpi) << "levelFocus" << true << "^DPI level .+, selected$"
                                   << "";
        QTest::newRow("mouse buttons") << int(MsRemap) << "buttonFocus" << true << ", selected$"
                                       << "";
        QTest::newRow("mouse functions") << int(MsRemap) << "functionFocus" << true << "^\\S"
                                         << "";
        QTest::newRow("equaliser band") << int(HpAudio) << "eqSlider_0" << false << "^Equaliser band 30Hz$"
                                        << "^-?\\d+$";
    }

    void customItemsSpeak()
    {
        QFETCH(int, module);
        QFETCH(QString, item);
        QFETCH(bool, focus);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QQuickItem *page = open(module);
        QVERIFY2(page, qPrintable(m_tour->error()));
        if (focus) {
            QQuickItem *picture = find(page, item);
            QVERIFY2(picture, qPrintable(item + QStringLiteral(" is not on the page")));
            QTRY_VERIFY2_WITH_TIMEOUT(pictureFilled(picture),
                                      qPrintable(item + QStringLiteral(" stays empty")), 20000);
            QVERIFY(enter(page));
            QVERIFY2(tabTo(item), qPrintable(item + QStringLiteral(" is never focused")));
        }
        QQuickItem *found = find(page, item);
        QVERIFY2(found, qPrintable(item + QStringLiteral(" is not on the page")));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(found);
        QVERIFY2(iface, "not in the accessibility tree");
        const QString said = iface->text(QAccessible::Name);
        QVERIFY2(QRegularExpression(name).match(said).hasMatch(), qPrintable(said));
        if (!value.isEmpty()) {
            QAccessibleValueInterface *values = iface->valueInterface();
            QVERIFY2(values, "no value");
            const QString current = values->currentValue().toString();
            QVERIFY2(QRegularExpression(value).match(current).hasMatch(), qPrintable(current));
        }
        if (focus) {
            // The next item (the one before, at the end of a row), its own name.
            QVERIFY(press(Qt::Key_Right));
            if (iface->text(QAccessible::Name) == said)
                QVERIFY(press(Qt::Key_Left));
            QVERIFY2(iface->text(QAccessible::Name) != said, qPrintable(said));
        }
    }

    void cleanupTestCase() { m_tour.reset(); }
};

int main(int argc, char *argv[])
{
    orvane::test::isolateHome();
    orvane::test::OwnDisplay display;
    if (!display.start())
        return 1;
    qputenv("QT_QUICK_BACKEND", "software");
    QCoreApplication::setOrganizationName(QStringLiteral("Tolvo"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    QApplication app(argc, argv);
    TestKeys tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_keys.moc"
