/*
 * Builds one key cap per entry of the device's profile and keeps two records of the selection in
 * step: the "selected" value on each cap, and m_selection, which also holds the order. The single,
 * bulk and drag selections change both and then call settleSelection(), so a change of count is
 * announced once at the end. During a drag, slotMouseXYChanged() flips only the caps' values, and
 * the release in slotTopItemDown() carries them over to m_selection. Changes to a cap's alias,
 * centre text or selected value come back through valueChanged to nameKey(), which rewrites the
 * spoken name.
 */
#include "keyboard/kbservicemanager.h"

#include "core/deviceprofile.h"
#include "core/promptmanager.h"
#include "keyboard/keyboardlog.h"
#include "keyboard/keycapmodel.h"

#include <QJsonObject>
#include <QQuickView>
#include <QRectF>

namespace
{
const QString kSelected = QStringLiteral("selected");

int intOf(const QVariantMap &map, const char *key)
{
    // A missing entry, or one that is no number, reads as 0.
    return map.value(QString::fromLatin1(key)).toInt();
}

// The picture's size along one axis: each part scaled in single precision and cut towards zero.
int scaledSum(int first, int second, int keys, float scale)
{
    // Each part is cut before the sum, not after it: at scale 1.5 the parts 5, 5 and 45 give 7 + 7
    // + 67 = 81, where scaling their total of 55 would give 82.
    const auto part = [scale](int value) { return static_cast<int>(static_cast<float>(value) * scale); };
    return part(first) + part(second) + part(keys);
}
} // namespace

KBServiceManager::KBServiceManager(QQuickView *view, PromptManager *promptManager, const QString &deviceName,
                                   QObject *parent)
    : QObject(parent), m_view(view), m_prompt(promptManager), m_deviceName(deviceName),
      m_caps(new KeyCapModel(this))
{
    if (m_view) {
        bool ok = false;
        // The view's property replaces the default of 1.0 only if it converts to a number above
        // zero; otherwise a missing property would give a picture of size 0.
        const float scale = m_view->property("scale").toFloat(&ok);
        if (ok && scale > 0)
            m_scale = scale;
    }
    m_caps->setScale(m_scale);
    // Must be filled before loadKeys(), which looks up every profile key in it.
    m_keyCodeMap =
        KeyBoardDataHandler::getKeyCodeMap({{QStringLiteral("country"), QStringLiteral("standard")}});
    // Runs before valueChanged is connected below, so loadKeys() has to name the caps itself.
    loadKeys();
    // The cap's text is what a screen reader says for it; the legend it draws is its own.
    connect(m_caps, &KeyCapModel::valueChanged, this, [this](int cap, const QString &name) {
        if (name == QLatin1String("centerText") || name == kSelected || name == QLatin1String("alias"))
            nameKey(cap);
    });
    loadProductSeries();
}

KBServiceManager::~KBServiceManager() = default;

void KBServiceManager::loadKeys()
{
    const KeyboardConfigInfo config = KeyBoardDataHandler::getKeyboardConfigInfo(m_deviceName);
    KeyCapModel::Pane pane;
    pane.image = config.image.value(QStringLiteral("src")).toString();
    pane.left = intOf(config.image, "left");
    pane.right = intOf(config.image, "right");
    pane.top = intOf(config.image, "top");
    pane.bottom = intOf(config.image, "bottom");
    // The pane's size is rounded to whole units before any scaling: a width of 15.5 keys gives 45
    // * 15.5 = 697.5, stored as 698.
    pane.keysWidth = qRound(keyUnitSize * config.width);
    pane.keysHeight = qRound(keyUnitSize * config.height);

    QVector<QRectF> places;
    QVector<QVariantMap> values;
    for (const KeyItemInfo &key : config.infoList) {
        // A key that the map doesn't know yields a default-constructed entry, but its cap is still
        // added, so cap numbers keep matching the positions in config.infoList.
        const KeyCodeInfo code = m_keyCodeMap.value(key.keywords);
        places.append(
            QRectF(keyUnitSize * key.x, keyUnitSize * key.y, keyUnitSize * key.w, keyUnitSize * key.h));
        // values.size() is read before the append, so the first cap gets ID 0 and each ID equals
        // the cap's index. The centre text starts equal to the alias, which nameKey() takes to
        // mean that the key isn't remapped.
        values.append({{QStringLiteral("keywords"), code.keywords},
                       {QStringLiteral("keyCode"), code.code},
                       {QStringLiteral("name"), code.name},
                       {QStringLiteral("alias"), code.alias},
                       {QStringLiteral("type"), code.type},
                       {QStringLiteral("ID"), values.size()},
                       {QStringLiteral("layoutKey"), key.key},
                       {kSelected, false},
                       {QStringLiteral("state"), QStringLiteral("default")},
                       {QStringLiteral("centerText"), code.alias},
                       {QStringLiteral("rightTopText"), code.alias},
                       {QStringLiteral("rightBottomText"), code.alias}});
    }
    m_caps->reset(pane, places, values);
    for (int cap = 0; cap < m_caps->rowCount(); ++cap)
        nameKey(cap);
    // Comes after reset(), because the size is computed from the paddings and key area that the
    // model now holds.
    updateSize();
}

void KBServiceManager::takeKeyClicks()
{
    // Null for receiver and method drops all connections to keyClicked, whoever made them. Those
    // to deviceKeyClicked stay, so pressKey() still reaches its listeners there.
    disconnect(this, &KBServiceManager::keyClicked, nullptr, nullptr);
}

void KBServiceManager::updateSize()
{
    const int width = scaledSum(m_caps->leftPadding(), m_caps->rightPadding(), m_caps->keysWidth(), m_scale);
    const int height =
        scaledSum(m_caps->topPadding(), m_caps->bottomPadding(), m_caps->keysHeight(), m_scale);
    // Each size is stored before its signal, so a handler reads the new value; during
    // widthChanged, however, height() still returns the old height.
    if (width != m_width) {
        m_width = width;
        emit widthChanged();
    }
    if (height != m_height) {
        m_height = height;
        emit heightChanged();
    }
}

void KBServiceManager::loadProductSeries()
{
    QJsonObject profile;
    if (!DeviceProfile::readProfile(m_deviceName, &profile)) {
        qCDebug(lcKeyboard) << "KBServiceManager::loadProductSeries(): Failed.";
        // On failure the series keeps the value it had, and nothing is announced.
        return;
    }
    const QString series = profile.value(QLatin1String("productSeries")).toString();
    if (series != m_productSeries) {
        m_productSeries = series;
        emit productSeriesChanged();
    }
}

void KBServiceManager::setDisplayMode(int mode)
{
    m_caps->setDisplayMode(mode);
}

bool KBServiceManager::isSelected(int cap) const
{
    return m_caps->value(cap, kSelected).toBool();
}

void KBServiceManager::setSelected(int cap, bool selected)
{
    m_caps->setValue(cap, kSelected, selected);
}

void KBServiceManager::settleSelection()
{
    // Only the size is compared: replacing selected key 3 by key 5 leaves the count at 1 and emits
    // nothing. Code that needs to know which keys are selected can't rely on this signal.
    if (m_selection.size() == m_reportedCount)
        return;
    m_reportedCount = m_selection.size();
    emit selectedCountChanged();
}

void KBServiceManager::showTip()
{
    // A QPointer, so it also reads as null once the prompt manager has been destroyed.
    if (m_prompt)
        m_prompt->showPrompt(QStringLiteral("tip"), tr("Right-click to deselect"), 3000);
}

void KBServiceManager::selectSingleKey(int cap)
{
    m_selection.clear();
    for (int key = 0; key < m_caps->rowCount(); ++key) {
        // The test reads the cap's own flag before changing it. With caps 2 and 5 selected, a call
        // for 5 therefore clears both and selects nothing, while a call for 7 leaves 7 alone. An
        // index outside the caps clears the selection too.
        if (key == cap && !isSelected(key)) {
            setSelected(key, true);
            m_selection.append(key);
            showTip();
        } else {
            setSelected(key, false);
        }
    }
    settleSelection();
}

void KBServiceManager::selectAllKeys()
{
    m_selection.clear();
    for (int key = 0; key < m_caps->rowCount(); ++key) {
        setSelected(key, true);
        m_selection.append(key);
        showTip();
    }
    settleSelection();
}

void KBServiceManager::invertKeys()
{
    // Collected apart, because the loop still tests each key against the old m_selection. The
    // result is in cap order; the order in which keys were chosen before is lost.
    QList<int> inverted;
    for (int key = 0; key < m_caps->rowCount(); ++key) {
        const bool select = !m_selection.contains(key);
        setSelected(key, select);
        if (select)
            inverted.append(key);
    }
    m_selection = inverted;
    settleSelection();
}

void KBServiceManager::selectByKeywords(const QStringList &keywords)
{
    m_selection.clear();
    for (int key = 0; key < m_caps->rowCount(); ++key) {
        // The comparison is exact and case-sensitive, and several caps with the same keyword are
        // all taken. They enter m_selection in cap order, not in the order of the list passed in.
        const bool select = keywords.contains(m_caps->value(key, QStringLiteral("keywords")).toString());
        setSelected(key, select);
        if (select)
            m_selection.append(key);
        showTip();
    }
    settleSelection();
}

void KBServiceManager::selectWASD()
{
    selectByKeywords({QStringLiteral("W"), QStringLiteral("A"), QStringLiteral("S"), QStringLiteral("D")});
}

void KBServiceManager::selectAToZ()
{
    QStringList letters;
    for (char c = 'A'; c <= 'Z'; ++c)
        letters.append(QString(QLatin1Char(c)));
    selectByKeywords(letters);
}

void KBServiceManager::unselectAllKeys()
{
    // Only the listed caps need their flag cleared, which relies on flags and list agreeing
    // outside a drag.
    for (int key : qAsConst(m_selection))
        setSelected(key, false);
    m_selection.clear();
    // Emitted even when nothing was selected. The list is already empty here, but
    // selectedCountChanged follows only afterwards.
    emit clearSelectedKey(true);
    settleSelection();
}

void KBServiceManager::pressKey(int cap)
{
    if (cap < 0 || cap >= m_caps->rowCount())
        return;
    // Both signals carry the same click, keyClicked first; takeKeyClicks() can silence the first
    // without touching the second.
    emit keyClicked(cap);
    emit deviceKeyClicked(cap);
}

void KBServiceManager::hoverKey(int cap)
{
    if (cap >= 0 && cap < m_caps->rowCount())
        emit deviceKeyHovered(cap);
}

void KBServiceManager::nameKey(int cap)
{
    const QString key = m_caps->value(cap, QStringLiteral("alias")).toString();
    const QString assigned = m_caps->value(cap, QStringLiteral("centerText")).toString();
    // With alias "A" and centre text "B", a selected cap is named "Key A, assigned B, selected".
    // An empty centre text counts as not remapped.
    const bool remapped = !assigned.isEmpty() && assigned != key;
    const bool selected = isSelected(cap);
    QString name;
    if (remapped)
        name = selected ? tr("Key %1, assigned %2, selected").arg(key, assigned)
                        : tr("Key %1, assigned %2").arg(key, assigned);
    else
        name = selected ? tr("Key %1, selected").arg(key) : tr("Key %1").arg(key);
    // Writing "text" doesn't lead back here, as the valueChanged handler reacts only to the centre
    // text, the selected value and the alias.
    m_caps->setValue(cap, QStringLiteral("text"), name);
}

void KBServiceManager::slotMouseXYChanged(int x, int y)
{
    if (!m_dragging)
        return;
    for (int key = 0; key < m_caps->rowCount(); ++key) {
        // The bounds are exclusive, so a pointer exactly on a cap's edge hits no cap.
        const QRectF place = m_caps->place(key);
        if (!(x > place.left() && x < place.left() + place.width() && y > place.top() &&
              y < place.top() + place.height()))
            continue;
        // A key is toggled once per press, however often the pointer crosses it.
        if (m_visited.contains(key))
            break;
        // Only the flag changes now; m_selection and the count wait for the release.
        setSelected(key, !isSelected(key));
        m_visited.append(key);
    }
}

void KBServiceManager::slotTopItemDown(bool isDown)
{
    if (isDown) {
        m_dragging = true;
        return;
    }
    m_dragging = false;
    // Each visited cap was flipped once, so one missing from m_selection is now on and one already
    // in it is now off. With 2 and 5 selected, a drag over 5 and then 7 removes 5 and appends 7,
    // leaving 2 and 7.
    if (m_visited.size() == 1) {
        const int key = m_visited.first();
        if (isSelected(key)) {
            if (!m_selection.contains(key)) {
                m_selection.append(key);
                showTip();
            }
        } else {
            m_selection.removeAll(key);
        }
    } else {
        for (int key : qAsConst(m_visited)) {
            if (!m_selection.contains(key)) {
                m_selection.append(key);
                showTip();
            } else if (!isSelected(key)) {
                m_selection.removeAll(key);
            }
        }
    }
    m_visited.clear();
    // The last selected cap is reported as the click, which in that example is 7. A release that
    // crossed no cap reports the last one again.
    if (!m_selection.isEmpty())
        pressKey(m_selection.last());
    // Tested anew rather than in an else branch, because handlers run by pressKey() may have
    // changed the selection.
    if (m_selection.isEmpty())
        unselectAllKeys();
    settleSelection();
}

void KBServiceManager::onScaleFactorChanged(float scaleFactor)
{
    // A scale that differs only by rounding noise is ignored, as is zero or less, so m_scale stays
    // positive for scaledSum().
    if (qFuzzyCompare(scaleFactor, m_scale) || scaleFactor <= 0)
        return;
    m_scale = scaleFactor;
    m_caps->setScale(m_scale);
    updateSize();
}
