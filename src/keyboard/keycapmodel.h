#pragma once

#include <QAbstractListModel>
#include <QRectF>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

// The key caps of the on-screen keyboard as rows for QML: each row is one profile key with its place
// (in pixels at the current scale) and the values its cap shows (`values`, by cap property name).
// The keyboard pane makes one cap per row and writes a cap's own changes back. GUI thread only.
class KeyCapModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString image READ image NOTIFY paneChanged)
    Q_PROPERTY(int leftPadding READ leftPadding NOTIFY paneChanged)
    Q_PROPERTY(int rightPadding READ rightPadding NOTIFY paneChanged)
    Q_PROPERTY(int topPadding READ topPadding NOTIFY paneChanged)
    Q_PROPERTY(int bottomPadding READ bottomPadding NOTIFY paneChanged)
    Q_PROPERTY(int keysWidth READ keysWidth NOTIFY paneChanged)
    Q_PROPERTY(int keysHeight READ keysHeight NOTIFY paneChanged)
    // 1: press-and-drag selection on the pane; 0: the caps take clicks themselves.
    Q_PROPERTY(int displayMode READ displayMode NOTIFY displayModeChanged)
public:
    enum Role { ValuesRole = Qt::UserRole + 1, XRole, YRole, WidthRole, HeightRole };

    // The plate around the keys, in unscaled pixels.
    struct Pane {
        QString image;
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
        int keysWidth = 0;
        int keysHeight = 0;
    };

    explicit KeyCapModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // places: each cap's rectangle in unscaled pixels; values: what each cap starts with.
    void reset(const Pane &pane, const QVector<QRectF> &places, const QVector<QVariantMap> &values);
    void setScale(double scale);
    void setDisplayMode(int mode);

    QString image() const { return m_pane.image; }
    int leftPadding() const { return m_pane.left; }
    int rightPadding() const { return m_pane.right; }
    int topPadding() const { return m_pane.top; }
    int bottomPadding() const { return m_pane.bottom; }
    int keysWidth() const { return m_pane.keysWidth; }
    int keysHeight() const { return m_pane.keysHeight; }
    int displayMode() const { return m_displayMode; }

    // A row outside the model reads an invalid value and takes no write.
    QVariant value(int row, const QString &name) const;
    QRectF place(int row) const;
    // Also what a cap calls when one of its own values changes.
    Q_INVOKABLE void setValue(int row, const QString &name, const QVariant &value);

signals:
    void paneChanged();
    void displayModeChanged();
    void valueChanged(int row, const QString &name);

private:
    struct Row {
        QRectF place;
        QVariantMap values;
    };
    QVector<Row> m_rows;
    Pane m_pane;
    double m_scale = 1.0;
    int m_displayMode = 0;
};
