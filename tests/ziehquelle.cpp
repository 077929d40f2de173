// A drag source for the drop test under Xvfb: a small window that, when pressed,
// drags the files named on its command line as a file manager does (addresses and
// paths as text, copy or move offered, move proposed) and prints what the drop
// target made of it: "Ergebnis 1" for copy, 2 for move, 0 for ignored.
#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

#include <cstdio>

namespace {

class Ziehquelle final : public QLabel {
public:
    explicit Ziehquelle(QList<QUrl> urls)
        : QLabel(QStringLiteral("Ziehquelle")), urls_(std::move(urls)) {
        setWindowTitle(QStringLiteral("Ziehquelle"));
        setFixedSize(120, 80);
    }

protected:
    void mousePressEvent(QMouseEvent*) override {
        auto* daten = new QMimeData; // owned by the drag
        daten->setUrls(urls_);
        QStringList pfade;
        for (const QUrl& url : urls_) {
            pfade << url.toLocalFile();
        }
        daten->setText(pfade.join('\n'));
        QDrag drag(this);
        drag.setMimeData(daten);
        const Qt::DropAction ergebnis = drag.exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
        std::printf("Ergebnis %d\n", static_cast<int>(ergebnis));
        std::fflush(stdout);
    }

private:
    QList<QUrl> urls_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QList<QUrl> urls;
    for (int k = 1; k < argc; ++k) {
        urls << QUrl::fromLocalFile(QString::fromLocal8Bit(argv[k]));
    }
    Ziehquelle quelle(urls);
    quelle.move(880, 680);
    quelle.show();
    return QApplication::exec();
}
