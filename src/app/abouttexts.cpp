/*
 * Fills one set of About page strings, links and switches from constants fixed at compile time.
 * The edition picks one of two branches, and within the general edition the region then overwrites
 * some of the fields. The constructor makes this choice once and keeps the result, which the
 * header's accessors hand out. Strings marked for translation are stored as source text and serve
 * as lookup keys later.
 */
#include "abouttexts.h"

#include "core/buildconstants.h"

namespace
{
AboutTexts::Texts editionTexts()
{
    AboutTexts::Texts t;
    // Set ahead of the branch so that both paths carry it. The comparison is exact and
    // case-sensitive.
    t.netBarSeries = QStringLiteral(AppEdition) == QLatin1String("Zizivivaz");
    const bool general = QStringLiteral(AppEdition) == QLatin1String("General");
    // Editions other than the general one return from inside this branch, so the region is not
    // consulted for them. weChatCodeDark gets no value here and reaches the page as an empty
    // string.
    if (!general) {
        // The macro only marks the literal for extraction and yields it unchanged. Rewording it
        // changes the key, so existing translations stop matching.
        t.translate = QT_TRANSLATE_NOOP("ConfigSetManager",
                                        "These translations were just completed by the Tolvo community.");
        // The text holds an apostrophe outside ASCII, so its bytes are decoded explicitly as
        // UTF-8.
        t.contract = QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ConfigSetManager",
            "If you have any suggestions or questions about hardware products and driver software, you can "
            "contact us; we will continue to optimize and make tolvo’s user experience more "
            "user-friendly."));
        t.bilibiliUrl = QStringLiteral(AppTolvoBilibiliUrl);
        t.redUrl = QStringLiteral(AppTolvoRedUrl);
        t.dyUrl = QStringLiteral(AppTolvoDyUrl);
        t.wxPic = QT_TRANSLATE_NOOP(
            "ConfigSetManager",
            "Scan the official WeChat account of tolvo to update tolvo brand news from time to time!");
        t.copyRight = QString::fromUtf8(AppTolvoCopyright);
        t.copyRightClick = QT_TRANSLATE_NOOP("ConfigSetManager", "Open source license");
        t.copyRightUrl = QStringLiteral(AppLicenceUrl);
        t.website = QT_TRANSLATE_NOOP("ConfigSetManager", "tolvo official website");
        t.websiteUrl = QStringLiteral(AppTolvoWebsiteUrl);
        t.weChatCode = QStringLiteral("qrc:/Image/TitleView/qRcode_tolvo_image.png");
        t.showContactUs = false;
        t.trayIconColorShow = true;
        return t;
    }

    t.translate = QT_TRANSLATE_NOOP("ConfigSetManager",
                                    "These translations were just completed by the Isvel community");
    t.contract = QString::fromUtf8(QT_TRANSLATE_NOOP(
        "ConfigSetManager",
        "If you have any suggestions or questions about hardware products and driver software, you can "
        "contact "
        "us; we will continue to optimize and make isvel’s user experience more user-friendly."));
    t.bilibiliUrl = QStringLiteral(AppIsvelBilibiliUrl);
    t.redUrl = QStringLiteral(AppIsvelRedUrl);
    t.dyUrl = QStringLiteral(AppIsvelDyUrl);
    t.wxPic = QT_TRANSLATE_NOOP(
        "ConfigSetManager",
        "Scan the official WeChat account of isvel to update isvel brand news from time to time!");
    t.copyRight = QString::fromUtf8(AppIsvelCopyright);
    t.copyRightClick = QT_TRANSLATE_NOOP("ConfigSetManager", "Open source license");
    t.copyRightUrl = QStringLiteral(AppLicenceUrl);
    t.website = QT_TRANSLATE_NOOP("ConfigSetManager", "isvel official website");
    t.websiteUrl = QStringLiteral(AppIsvelWebsiteUrl);
    t.weChatCode = QStringLiteral("qrc:/Image/TitleView/qRcode_image.png");
    t.weChatCodeDark = QStringLiteral("qrc:/Image/TitleView/qRcode_image_dark.svg");
    t.showContactUs = true;
    t.trayIconColorShow = false;

    // Must follow the assignments above, since it replaces some of them. With region "1",
    // showContactUs goes from true to false and websiteUrl changes, while contract, the social
    // links and both QR images stay.
    if (QStringLiteral(AppRegion) == QLatin1String("1")) {
        t.translate = QT_TRANSLATE_NOOP("ConfigSetManager",
                                        "These translations were just completed by the Tolvo community.");
        t.copyRight = QString::fromUtf8(AppTolvoCopyright);
        t.website = QT_TRANSLATE_NOOP("ConfigSetManager", "tolvo official website");
        t.websiteUrl = QStringLiteral(AppTolvoWebsiteUrl);
        t.showContactUs = false;
    }
    return t;
}
} // namespace

AboutTexts::AboutTexts(QObject *parent) : QObject(parent), m_texts(editionTexts()) {}
