#pragma once

#include <QFrame>

class QLabel;

// A panel of the window description: a caption centred on its colour, a click.
class TPanel : public QFrame
{
    Q_OBJECT
public:
    explicit TPanel(QWidget *parent = nullptr);
    QString Caption() const;
    void SetCaption(const QString &texte);
    void SetColor(const QColor &couleur);
    void SetFontColor(const QColor &couleur);
    QColor FontColor() const;

signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QLabel *m_legende = nullptr;
};
