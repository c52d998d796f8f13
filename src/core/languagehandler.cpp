#include "core/languagehandler.h"

#include "core/applog.h"
#include "core/buildconstants.h"
#include "core/configengine.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

namespace
{
const QString LanguageKey = QStringLiteral("Language");

// The languages the Settings page lists, each with a catalogue in the data folder.
const QStringList ShippedLanguages = {QStringLiteral("zh_CN"), QStringLiteral("en_US"),
                                      QStringLiteral("zh_TW"), QStringLiteral("ja_JP"),
                                      QStringLiteral("ko_KR")};
} // namespace

LanguageHandler::LanguageHandler(ConfigEngine *configEngine, QObject *parent)
    : QObject(parent), m_configEngine(configEngine)
{
    initLanguage();
}

QString LanguageHandler::currentLanguage() const
{
    return m_configEngine->value(LanguageKey, false).toString();
}

void LanguageHandler::setLanguage(const QString &name)
{
    m_configEngine->setValue(LanguageKey, name);

    const QFileInfoList files = findTranslationFiles(name);
    QTranslator *translator = m_configEngine->translator();
    QCoreApplication::removeTranslator(translator);
    // The translator holds one catalogue: of several matches the last loadable one is in force.
    // It is installed once, so a later language without a catalogue leaves none installed.
    bool loaded = false;
    for (auto it = files.crbegin(); it != files.crend() && !loaded; ++it) {
        loaded = translator->load(it->absoluteFilePath());
        if (loaded)
            QCoreApplication::installTranslator(translator);
    }
    // A shipped language without its catalogue is a broken installation: the texts stay English.
    if (!loaded && ShippedLanguages.contains(name))
        qCInfo(lcApp).noquote() << "LanguageHandler: no loadable catalogue for" << name << "in"
                                << translationFolder();

    QLocale::setDefault(QLocale(name));
    emit languageChange(name);
}

QFileInfoList LanguageHandler::findTranslationFiles(const QString &name) const
{
    const QDir dir(translationFolder());
    return dir.entryInfoList({QLatin1Char('*') + name + QStringLiteral(".qm")}, QDir::Files, QDir::Unsorted);
}

QString LanguageHandler::translationFolder()
{
    return ConfigEngine::dataDirPath() + QLatin1Char('/') + QStringLiteral(AppLanguagePath);
}

QString LanguageHandler::systemLanguageName(const QLocale &system)
{
    // The country is dropped: the language's usual one stands in ("zh_CN" for every Chinese system).
    return QLocale(system.language(), QLocale::AnyCountry).name();
}

QString LanguageHandler::firstStartLanguage(const QLocale &system)
{
    // Only a Chinese system starts in its own language; every other starts in English and may pick
    // any of the five in Settings.
    const QString name = systemLanguageName(system);
    return name.contains(QLatin1String("zh_CN")) || name.contains(QLatin1String("zh_TW"))
               ? name
               : QStringLiteral("en_US");
}

void LanguageHandler::initLanguage()
{
    if (!m_configEngine->value(LanguageKey, true).toString().isEmpty())
        return;
    setLanguage(firstStartLanguage(QLocale::system()));
}
