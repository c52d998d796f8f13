#pragma once
#include "core/languagemodel.h"

#include <QObject>
#include <QString>

class ConfigEngine;
class LanguageHandler;
class QQuickView;

// The UI language as QML sees it (lang_HL): the list of languages, the current one, and the
// re-translation of the main scene after a change.
class LanguageManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(LanguageModel *langModel READ langModel WRITE setLangModel NOTIFY langModelChanged)
    Q_PROPERTY(QString optLanguageName READ optLanguageName NOTIFY optLanguageNameChanged)
public:
    LanguageManager(QQuickView *view, ConfigEngine *configEngine, QObject *parent = nullptr);
    ~LanguageManager() override;

    LanguageModel *langModel() const { return m_langModel; }
    void setLangModel(LanguageModel *model);

    Q_INVOKABLE void setOptLanguageIndex(int index);
    Q_INVOKABLE int optLanguageIndex() const;
    Q_INVOKABLE QString optLanguageName() const;

    void loadLanguage();

    LanguageHandler *handler() const { return m_handler; }

signals:
    void langModelChanged();
    void languageChange(QString langName);
    void optLanguageNameChanged();

private:
    void onHandlerLanguageChange(const QString &name);
    void updateLangModel();

    QQuickView *m_view;
    LanguageModel *m_ownModel;
    LanguageModel *m_langModel;
    LanguageHandler *m_handler;
};
