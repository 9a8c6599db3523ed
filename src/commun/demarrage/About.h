#pragma once
// The about box of both programs: the logo, the product, the program's name and
// version and the author line, closed by its "OK" button.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class TImage;

class TAboutBox : public QDialog
{
    Q_OBJECT
public:
    // Kinovel keeps the defaults; Jointara gives "Jointara" and "2.3".
    explicit TAboutBox(QWidget *owner = nullptr, const QString &logiciel = QStringLiteral("Kinovel"),
                       const QString &version = QStringLiteral("3.5.1"));

    QFrame *Panel = nullptr;
    TImage *ProgramIcon = nullptr;
    QLabel *LabelProduit = nullptr;
    QLabel *ProductName = nullptr;
    QLabel *LabelLogiciel = nullptr;
    QLabel *Logiciel = nullptr;
    QLabel *LabelVersion = nullptr;
    QLabel *Version = nullptr;
    QLabel *LabelAuteur = nullptr;
    QLabel *Auteur = nullptr;
    QPushButton *OKButton = nullptr;

private:
    void CreerFiche(const QString &logiciel, const QString &version);
};

// The box the start-up creates; it lives until the program ends.
extern TAboutBox *AboutBox;
