#pragma once
#include <QFileInfoList>
#include <QLocale>
#include <QObject>
#include <QString>

class ConfigEngine;

// Stores the UI language in the settings, loads its catalogue into the application's translator
// and makes it the default locale.
class LanguageHandler : public QObject
{
    Q_OBJECT
public:
    explicit LanguageHandler(ConfigEngine *configEngine, QObject *parent = nullptr);

    QString currentLanguage() const;
    void setLanguage(const QString &name);
    QFileInfoList findTranslationFiles(const QString &name) const;
    // Where the catalogues are: "translations" in the data folder.
    static QString translationFolder();

    // The language of a first start: Simplified Chinese on a Chinese system, else English.
    static QString firstStartLanguage(const QLocale &system);
    // The system's language with its usual country ("ja_JP" for any Japanese locale, "zh_CN" for any
    // Chinese one).
    static QString systemLanguageName(const QLocale &system);

signals:
    void languageChange(QString langName);

private:
    void initLanguage();

    ConfigEngine *m_configEngine;
};
