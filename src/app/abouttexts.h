/*
 * Offers the chosen About values to QML as read-only properties, each backed by an inline accessor
 * that reads one field of a stored struct. That struct is filled during construction, so the
 * values are ready as soon as the object exists. The properties are CONSTANT and have no change
 * signal, so a binding would not notice a later change to a field.
 */
#pragma once
#include <QObject>
#include <QString>

// The About page's texts, links and switches of this build's edition; they never change while the
// program runs. The pages translate the texts in the context "ConfigSetManager".
class AboutTexts : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString contractText READ contractText CONSTANT)
    Q_PROPERTY(QString redUrl READ redUrl CONSTANT)
    Q_PROPERTY(QString dyUrl READ dyUrl CONSTANT)
    Q_PROPERTY(QString wxPicText READ wxPicText CONSTANT)
    Q_PROPERTY(QString copyRightText READ copyRightText CONSTANT)
    Q_PROPERTY(QString websiteText READ websiteText CONSTANT)
    Q_PROPERTY(QString websiteUrl READ websiteUrl CONSTANT)
    Q_PROPERTY(QString bilibiliUrl READ bilibiliUrl CONSTANT)
    Q_PROPERTY(QString copyRightClickText READ copyRightClickText CONSTANT)
    Q_PROPERTY(QString copyRightUrl READ copyRightUrl CONSTANT)
    Q_PROPERTY(QString weChatCode READ weChatCode CONSTANT)
    Q_PROPERTY(QString translateText READ translateText CONSTANT)
    Q_PROPERTY(QString weChatCodeDark READ weChatCodeDark CONSTANT)
    Q_PROPERTY(bool showContactUs READ showContactUs CONSTANT)
    Q_PROPERTY(bool netBarSeries READ netBarSeries CONSTANT)
    Q_PROPERTY(bool trayIconColorShow READ trayIconColorShow CONSTANT)

public:
    explicit AboutTexts(QObject *parent = nullptr);

    // The accessors return marked texts in their source language, so a caller has to translate
    // them before display. The returned QString shares its data with the field, which makes the
    // copy cheap.
    QString contractText() const { return m_texts.contract; }
    QString redUrl() const { return m_texts.redUrl; }
    QString dyUrl() const { return m_texts.dyUrl; }
    QString wxPicText() const { return m_texts.wxPic; }
    QString copyRightText() const { return m_texts.copyRight; }
    QString websiteText() const { return m_texts.website; }
    QString websiteUrl() const { return m_texts.websiteUrl; }
    QString bilibiliUrl() const { return m_texts.bilibiliUrl; }
    QString copyRightClickText() const { return m_texts.copyRightClick; }
    QString copyRightUrl() const { return m_texts.copyRightUrl; }
    QString weChatCode() const { return m_texts.weChatCode; }
    QString translateText() const { return m_texts.translate; }
    QString weChatCodeDark() const { return m_texts.weChatCodeDark; }
    bool showContactUs() const { return m_texts.showContactUs; }
    bool netBarSeries() const { return m_texts.netBarSeries; }
    bool trayIconColorShow() const { return m_texts.trayIconColorShow; }

    // Public because a free function in the source file builds it by name. A new entry needs a
    // field here, an accessor, a property and a value in both edition branches; a string left out
    // stays empty and a switch stays false.
    struct Texts {
        QString contract;
        QString redUrl;
        QString dyUrl;
        QString wxPic;
        QString copyRight;
        QString website;
        QString websiteUrl;
        QString bilibiliUrl;
        QString copyRightClick;
        QString copyRightUrl;
        QString weChatCode;
        QString translate;
        QString weChatCodeDark;
        bool showContactUs = false;
        bool netBarSeries = false;
        bool trayIconColorShow = false;
    };

private:
    // Has to come after the struct, as a member needs its complete type. The accessors above may
    // use it earlier because their bodies are compiled once the whole class is known.
    Texts m_texts;
};
