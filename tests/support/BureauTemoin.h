#pragma once

// What the programs hand to the desktop, taken instead of opening it: while the
// object lives, every address of the schemes "file", "http" and "https" that
// the programs ask the desktop to open is noted in `adresses`, and nothing opens.

#include <QList>
#include <QObject>
#include <QUrl>

namespace support {

class BureauTemoin : public QObject
{
    Q_OBJECT
public:
    BureauTemoin();
    ~BureauTemoin() override;
    QList<QUrl> adresses;
public slots:
    void ouvrir(const QUrl &adresse) { adresses << adresse; }
};

} // namespace support
