#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Kinovel : la fenêtre principale arrive bientôt."));
    label.resize(400, 100);
    label.show();
    return app.exec();
}
