#pragma once

#include <QTranslator>

// The French texts of Qt's own dialogs (file, colour, their buttons), which
// the program shows to pupils, where Qt's own French translation (qtbase_fr,
// loaded beside this one) lacks them or words them otherwise.
class TraductionQt : public QTranslator
{
public:
    using QTranslator::QTranslator;
    QString translate(const char *contexte, const char *source, const char *precision = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};
