// The start-up baseline: the least a Qt Widgets program does to show a window with one button.
// It quits as soon as the window has been painted once.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

namespace {

class Window : public QWidget
{
public:
    Window()
    {
        resize(400, 300);
        auto *button = new QPushButton(QStringLiteral("START"), this);
        button->setGeometry(16, 200, 185, 97);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Queued: the button is painted and the window flushed before the loop quits.
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Window window;
    window.show();
    return app.exec();
}
