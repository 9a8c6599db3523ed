// The graph window's creation and destruction: the description, then each
// family's objects, in the order the families need them.

#include "graph/GrapheDesLiaisons.h"

#include <QCoreApplication>

TFormGrapheDesLiaisons *FormGrapheDesLiaisons = nullptr;

TFormGrapheDesLiaisons::TFormGrapheDesLiaisons(QWidget *owner, const QString &dossierProgramme)
    : QMainWindow(owner),
      m_dossierProgramme(dossierProgramme.isEmpty() ? QCoreApplication::applicationDirPath() + QLatin1Char('/')
                                                    : dossierProgramme)
{
    setObjectName(QStringLiteral("FormGrapheDesLiaisons"));
    CreerFiche();
    FormCreate();
}

TFormGrapheDesLiaisons::~TFormGrapheDesLiaisons()
{
    FormDestroy();
    if (FormGrapheDesLiaisons == this)
        FormGrapheDesLiaisons = nullptr;
}

void TFormGrapheDesLiaisons::FormCreate()
{
    LiaisonNormaliseeCreation();
    CeCreation();
    LiaisonCreation();
    PanelStatusBarCreation();
    CeInitialisation();
    LiaisonInitialisation();
}

void TFormGrapheDesLiaisons::FormDestroy()
{
    LiaisonNormaliseeDestruction();
    CeDestruction();
    LiaisonDestruction();
}
