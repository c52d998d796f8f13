/*
 * Tests toasts at two levels: when PromptManager signals that one is to be shown or hidden, and
 * how the QML popup looks for a given state and text. The timing tests hand the manager a
 * ManualClock and advance it by hand, so limits are checked to the millisecond without real
 * waiting, while signal spies count the show and hide signals. The scene tests load
 * PromptScene.qml into their own engine and set the popup's properties directly, without going
 * through PromptManager.
 */
#include "core/promptmanager.h"
#include "manualclock.h"
#include "testhome.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

#include <memory>

class TestPrompt : public QObject
{
    Q_OBJECT

private slots:
    void timedToastIsShownAtOnceAndHiddenLater()
    {
        ManualClock clock;
        PromptManager prompts(clock);
        QSignalSpy shown(&prompts, &PromptManager::displayPromptPopup);
        QSignalSpy hidden(&prompts, &PromptManager::hidePromptPopup);
        prompts.showPrompt(QStringLiteral("error"), QStringLiteral("x"), 3000);
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.constFirst(), (QVariantList{QStringLiteral("error"), QStringLiteral("x")}));
        QCOMPARE(hidden.count(), 0);
        // At 2999 ms the toast must still be up; the next millisecond makes 3000 and hides it,
        // which fixes the limit exactly.
        clock.advance(2999);
        QCOMPARE(hidden.count(), 0);
        clock.advance(1);
        QCOMPARE(hidden.count(), 1);
        // A long further wait shows that the countdown fires once and does not repeat.
        clock.advance(10000);
        QCOMPARE(hidden.count(), 1);
    }

    // A second toast while one is shown: durations in ms, the second shown `delay` after the first.
    void secondToast_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("secondShown");
        QTest::addColumn<int>("hiddenAfter");
        // The second toast comes at 1000 ms and has 3000 ms of its own, so it ends at 4000; the
        // first toast's end at 3000 must no longer hide anything.
        QTest::newRow("timed replaces timed and restarts") << 3000 << 1000 << 3000 << true << 4000;
        QTest::newRow("zero shows nothing, hides nothing") << 1000 << 300 << 0 << false << 1000;
        QTest::newRow("negative other than -1 shows nothing") << 1000 << 300 << -5 << false << 1000;
        // A duration of -1 shows the second text but leaves the running countdown alone, so the
        // first toast's limit at 1000 ms still hides it.
        QTest::newRow("-1 ends with the earlier countdown") << 1000 << 300 << -1 << true << 1000;
    }
    void secondToast()
    {
        QFETCH(int, first);
        QFETCH(int, delay);
        QFETCH(int, second);
        QFETCH(bool, secondShown);
        QFETCH(int, hiddenAfter);

        ManualClock clock;
        PromptManager prompts(clock);
        QSignalSpy shown(&prompts, &PromptManager::displayPromptPopup);
        QSignalSpy hidden(&prompts, &PromptManager::hidePromptPopup);
        prompts.showPrompt(QStringLiteral("normal"), QStringLiteral("first"), first);
        clock.advance(delay);
        prompts.showPrompt(QStringLiteral("success"), QStringLiteral("second"), second);
        // hiddenAfter counts from the first toast and delay has already passed, so this stops 1 ms
        // short: for 4000 and 1000 it advances 2999, to 3999.
        clock.advance(hiddenAfter - delay - 1);
        QCOMPARE(hidden.count(), 0);
        clock.advance(1);
        QCOMPARE(hidden.count(), 1);
        clock.advance(10000);
        QCOMPARE(hidden.count(), 1);
        QCOMPARE(shown.count(), secondShown ? 2 : 1);
        if (secondShown)
            QCOMPARE(shown.constLast().constLast().toString(), QStringLiteral("second"));
    }

    void minusOneStaysUntilTimeOut()
    {
        ManualClock clock;
        PromptManager prompts(clock);
        QSignalSpy shown(&prompts, &PromptManager::displayPromptPopup);
        QSignalSpy hidden(&prompts, &PromptManager::hidePromptPopup);
        // With no earlier countdown running, -1 keeps the toast up until timeOut() is called
        // directly.
        prompts.showPrompt(QStringLiteral("warn"), QStringLiteral("kept"), -1);
        QCOMPARE(shown.count(), 1);
        clock.advance(60000);
        QCOMPARE(hidden.count(), 0);
        prompts.timeOut();
        QCOMPARE(hidden.count(), 1);
    }

    void looks_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QString>("icon");
        QTest::newRow("normal") << "normal" << QColor("#EBF2FF") << "qrc:/Image/Log/prompt_normal.svg";
        QTest::newRow("success") << "success" << QColor("#C6F3D7") << "qrc:/Image/Log/prompt_success.svg";
        QTest::newRow("warn") << "warn" << QColor("#FFD9C2") << "qrc:/Image/Log/prompt_warn.svg";
        QTest::newRow("error") << "error" << QColor("#FFD8D2") << "qrc:/Image/Log/prompt_error.svg";
        // This spelling and the unknown name below expect the same look as "error", which makes
        // the error look the fallback.
        QTest::newRow("Error") << "Error" << QColor("#FFD8D2") << "qrc:/Image/Log/prompt_error.svg";
        QTest::newRow("unknown") << "surprise" << QColor("#FFD8D2") << "qrc:/Image/Log/prompt_error.svg";
    }
    void looks()
    {
        QFETCH(QString, state);
        QFETCH(QColor, background);
        QFETCH(QString, icon);
        QQmlEngine engine;
        QList<QQmlError> warnings;
        // Connected before the component is created, so that warnings raised while the scene loads
        // are collected too and fail the last check.
        connect(&engine, &QQmlEngine::warnings, this, [&](const QList<QQmlError> &w) { warnings << w; });
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/test/PromptScene.qml")));
        std::unique_ptr<QObject> scene(component.create());
        QVERIFY2(scene, qPrintable(component.errorString()));
        auto *popup = scene->findChild<QQuickItem *>(QStringLiteral("promptPopup"));
        QVERIFY(popup);
        QCOMPARE(popup->opacity(), 0.0);

        popup->setProperty("state", state);
        QCOMPARE(popup->property("color").value<QColor>(), background);
        bool iconFound = false;
        // Looks through the popup's descendants at any depth; the picture with the expected source
        // must be visible, not merely present.
        for (QQuickItem *child : popup->findChildren<QQuickItem *>()) {
            if (child->property("source").toUrl() == QUrl(icon))
                iconFound = child->isVisible();
        }
        QVERIFY2(iconFound, qPrintable(icon));
        QCOMPARE(popup->width(), 1118.0);
        QCOMPARE(popup->height(), 38.0);
        QCOMPARE(popup->y(), 100.0);
        QVERIFY2(warnings.isEmpty(), warnings.isEmpty() ? "" : qPrintable(warnings.constFirst().toString()));
    }

    void longTextWrapsInsideTheStrip_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("scale 1") << 1.0;
        QTest::newRow("scale 1.25") << 1.25;
    }
    void longTextWrapsInsideTheStrip()
    {
        QFETCH(qreal, scale);
        QQmlEngine engine;
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/test/PromptScene.qml")));
        std::unique_ptr<QObject> scene(component.create());
        QVERIFY2(scene, qPrintable(component.errorString()));
        // Set after creation, so the sizes checked below have to follow a change of scale and not
        // just the value at load.
        scene->setProperty("scaleFactor", scale);
        auto *popup = scene->findChild<QQuickItem *>(QStringLiteral("promptPopup"));
        auto *message = scene->findChild<QQuickItem *>(QStringLiteral("promptMessage"));
        QVERIFY(popup && message);

        popup->setProperty("promptText", QStringLiteral("Short"));
        const qreal shortWidth = message->width();
        QVERIFY(shortWidth > 0 && shortWidth < 200 * scale);

        // Sixty times 28 characters, far too wide for one line of the strip, so the message has to
        // wrap.
        QString longText;
        for (int i = 0; i < 60; ++i)
            longText += QStringLiteral("Failed to set key scan rate ");
        popup->setProperty("promptText", longText.trimmed());
        // The two bounds make the wrapped text use nearly the full width: at scale 1.25 it must be
        // wider than 1250 and at most 1302.5.
        QVERIFY(message->width() <= 1042 * scale);
        QVERIFY(message->width() > 1000 * scale);
        QVERIFY(message->property("lineCount").toInt() > 1);
        // The strip keeps its size whatever the length of the text: 1397.5 by 47.5 at scale 1.25.
        QCOMPARE(popup->width(), 1118 * scale);
        QCOMPARE(popup->height(), 38 * scale);
    }
};

ORVANE_TEST_MAIN(TestPrompt)
#include "tst_prompt.moc"
