/*
 * Keeps the language list shown by QML in step with the language in force. A choice by row becomes
 * a locale name for the LanguageHandler, which stores and loads it and signals back; that signal
 * is passed on and the QML engine retranslated. The checked flag in the model rows is the only
 * record here of the current choice, and the index and name are read from it.
 */
#include "core/languagemanager.h"

#include "core/languagehandler.h"

#include <QLocale>
#include <QQmlEngine>

LanguageManager::LanguageManager(QQmlEngine *retranslated, ConfigEngine *configEngine, QObject *parent)
    : QObject(parent), m_retranslated(retranslated), m_ownModel(new LanguageModel), m_langModel(m_ownModel),
      m_handler(new LanguageHandler(configEngine))
{
    connect(m_handler, &LanguageHandler::languageChange, this, &LanguageManager::onHandlerLanguageChange);

    // The display names are compared byte for byte by the QML: keep them exactly as they are.
    m_langModel->appendLanguage(true, QStringLiteral("中文(简体)"), false, QLocale(QStringLiteral("zh_CN")));
    m_langModel->appendLanguage(true, QStringLiteral("English(United States)"), false,
                                QLocale(QStringLiteral("en_US")));
    m_langModel->appendLanguage(true, QStringLiteral("中文(繁体)"), false, QLocale(QStringLiteral("zh_TW")));
    m_langModel->appendLanguage(true, QStringLiteral("日本語"), false, QLocale(QStringLiteral("ja_JP")));
    m_langModel->appendLanguage(true, QStringLiteral("한국어"), false, QLocale(QStringLiteral("ko_KR")));

    // Comes after the rows are added, since it checks the one matching the stored language.
    loadLanguage();
}

LanguageManager::~LanguageManager()
{
    delete m_handler;
    // Only the model made here is deleted; one given to setLangModel() stays with its owner.
    delete m_ownModel;
}

void LanguageManager::setLangModel(LanguageModel *model)
{
    if (m_langModel == model)
        return;
    m_langModel = model;
    emit langModelChanged();
}

void LanguageManager::setOptLanguageIndex(int index)
{
    if (!m_langModel || index < 0 || index >= m_langModel->rowCount())
        return;
    QString name;
    for (int row = 0; row < m_langModel->rowCount(); ++row) {
        // Rows are copied, changed and written back, leaving only the chosen one checked. Index 1
        // yields "en_US".
        LanguageInfo info = m_langModel->languages().at(row);
        info.checked = row == index;
        if (row == index)
            name = info.locale.name();
        m_langModel->replaceLanguage(row, info);
    }
    // Retranslation happens inside this call, before optLanguageNameChanged goes out.
    m_handler->setLanguage(name);
    emit optLanguageNameChanged();
}

int LanguageManager::optLanguageIndex() const
{
    if (!m_langModel)
        return 0;
    const auto &rows = m_langModel->languages();
    for (int row = 0; row < rows.size(); ++row) {
        if (rows.at(row).checked)
            return row;
    }
    // Also the answer when no row is checked, so 0 does not prove the first language is chosen.
    return 0;
}

QString LanguageManager::optLanguageName() const
{
    if (!m_langModel)
        return QString();
    for (const LanguageInfo &info : m_langModel->languages()) {
        if (info.checked)
            return info.lang;
    }
    return QString();
}

void LanguageManager::loadLanguage()
{
    QString name = m_handler->currentLanguage();
    if (name.isEmpty())
        name = LanguageHandler::systemLanguageName(QLocale::system());
    m_handler->setLanguage(name);
    updateLangModel();
}

void LanguageManager::onHandlerLanguageChange(const QString &name)
{
    emit languageChange(name);
    // The QPointer turns null once the engine is destroyed.
    if (m_retranslated)
        m_retranslated->retranslate();
}

void LanguageManager::updateLangModel()
{
    if (m_langModel) {
        const QString current = m_handler->currentLanguage();
        for (int row = 0; row < m_langModel->rowCount(); ++row) {
            LanguageInfo info = m_langModel->languages().at(row);
            // A stored name that matches no row leaves all unchecked, and optLanguageName() is
            // then empty.
            info.checked = info.locale.name() == current;
            m_langModel->replaceLanguage(row, info);
        }
    }
    emit optLanguageNameChanged();
}
