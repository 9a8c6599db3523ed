#pragma once

// What a test reads of a description page, and how it follows a link: through
// scripts run beside the page's own (whose scripts are off), in the world the
// application keeps for itself, so that the page's settings do not stop them.

#include <QPoint>
#include <QString>
#include <QTest>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

namespace fixture {

// The script's result, or "(pas de réponse)" when none comes.
inline QVariant evaluer(QWebEngineView *vue, const QString &script)
{
    QVariant resultat;
    bool fini = false;
    vue->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [&](const QVariant &v) {
        resultat = v;
        fini = true;
    });
    if (!QTest::qWaitFor([&] { return fini; }, 20000))
        return QStringLiteral("(pas de réponse)");
    return resultat;
}

// A property of the page's element of that id ("naturalWidth", "textContent").
inline QVariant lireElement(QWebEngineView *vue, const QString &id, const QString &propriete)
{
    return evaluer(vue, QStringLiteral("document.getElementById('%1').%2").arg(id, propriete));
}

// Clicks the link of that id with the mouse, as the pupil does (a link that a
// script follows replaces the page in the history).
inline void cliquerLien(QWebEngineView *vue, const QString &id)
{
    const QVariantList r = evaluer(vue, QStringLiteral("(function () { var r = document.getElementById('%1')"
                                                       ".getBoundingClientRect(); return [r.left + r.width / 2, "
                                                       "r.top + r.height / 2]; })()")
                                            .arg(id))
                               .toList();
    QVERIFY(r.size() == 2);
    QTest::mouseClick(vue->focusProxy(), Qt::LeftButton, {}, QPoint(r[0].toInt(), r[1].toInt()));
}

} // namespace fixture
