#include "colouring/ModesColoriage.h"

const ModeColoriage &ModePlan()
{
    static const ModeColoriage mode{QStringLiteral("p"), QStringLiteral("Décodage de plan"), QStringLiteral("Pièce "),
                                    QStringLiteral("Exo2"), QStringLiteral("pièces")};
    return mode;
}

const ModeColoriage &ModeClasses()
{
    static const ModeColoriage mode{QStringLiteral("ce"), QStringLiteral("Classe d'équivalence"),
                                    QStringLiteral("Classe d'équivalence "), QStringLiteral("Exo3"),
                                    QStringLiteral("classes d'équivalence")};
    return mode;
}

const ModeColoriage *ModeDeCode(const QString &code)
{
    for (const ModeColoriage *mode : {&ModePlan(), &ModeClasses()})
        if (code == mode->code)
            return mode;
    return nullptr;
}

const ModeColoriage *ModeDeLegende(const QString &legende)
{
    for (const ModeColoriage *mode : {&ModePlan(), &ModeClasses()})
        if (legende == mode->legende)
            return mode;
    return nullptr;
}
