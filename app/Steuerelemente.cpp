#include "app/Steuerelemente.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextCursor>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tyvarin {

namespace {

// The menu's Ctrl shortcuts act also while a text box has the focus, except the
// clipboard keys (Ctrl+C, Ctrl+V, Ctrl+X), which stay the text box's own. A text
// box would otherwise take Ctrl+K (delete to the end of the line) for itself.
bool menueTasteDurchlassen(QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride) {
        return false;
    }
    const auto* taste = static_cast<QKeyEvent*>(event);
    if (taste->modifiers() != Qt::ControlModifier) {
        return false;
    }
    switch (taste->key()) {
    case Qt::Key_L:
    case Qt::Key_S:
    case Qt::Key_E:
    case Qt::Key_G:
    case Qt::Key_K:
    case Qt::Key_M:
        event->ignore();
        return true;
    default:
        return false;
    }
}

} // namespace

Textfeld::Textfeld(QWidget* parent) : QLineEdit(parent) {}

bool Textfeld::event(QEvent* event) {
    return menueTasteDurchlassen(event) || QLineEdit::event(event);
}

void Textfeld::keyPressEvent(QKeyEvent* event) {
    // Shortcuts (Ctrl, Alt) and keys without a character (arrows, Delete) are no
    // typed characters: the text box handles them as usual.
    const QString text = event->text();
    const bool zeichen =
        text.size() == 1 && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!filter_ || !zeichen) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar c = filter_(text.front());
    if (c.isNull()) {
        event->accept();
        return;
    }
    if (c == QChar(8)) {
        backspace();
    } else {
        insert(QString(c));
    }
    event->accept();
}

void Textfeld::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Opening a menu or another window does not move the focus to another control.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) {
        emit fokusVerloren();
    }
}

Mehrzeilenfeld::Mehrzeilenfeld(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setUndoRedoEnabled(false);
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &Mehrzeilenfeld::nachBenutzerAenderung);
}

namespace {
QString fuerAnzeige(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}
} // namespace

bool Mehrzeilenfeld::event(QEvent* event) {
    return menueTasteDurchlassen(event) || QPlainTextEdit::event(event);
}

void Mehrzeilenfeld::setText(const QString& text) {
    text_ = text;
    ausstehend_.clear();
    eigeneAenderung_ = true;
    setPlainText(fuerAnzeige(text));
    eigeneAenderung_ = false;
}

void Mehrzeilenfeld::anhaengen(const QString& text) {
    text_ += text;
    ausstehend_ += text;
    if (!angefordert_) {
        angefordert_ = true;
        QMetaObject::invokeMethod(this, &Mehrzeilenfeld::anzeigen, Qt::QueuedConnection);
    }
}

void Mehrzeilenfeld::anzeigen() {
    angefordert_ = false;
    QString anzeige = std::exchange(ausstehend_, QString());
    // A CR LF may be split across two appends: the CR waits for its LF, so the
    // widget never shows a stray line break.
    if (anzeige.endsWith(QChar('\r'))) {
        anzeige.chop(1);
        ausstehend_ = QStringLiteral("\r");
    }
    if (anzeige.isEmpty()) {
        return;
    }
    eigeneAenderung_ = true;
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(fuerAnzeige(anzeige));
    eigeneAenderung_ = false;
}

void Mehrzeilenfeld::nachBenutzerAenderung() {
    if (eigeneAenderung_) {
        return;
    }
    // The user typed into the box: the shown text becomes the held text.
    text_ = toPlainText();
    text_.replace(QChar('\n'), QStringLiteral("\r\n"));
}

Befehlsknopf::Befehlsknopf(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

bool Befehlsknopf::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut && isEnabled()) {
        setFocus(Qt::ShortcutFocusReason);
        click();
        return true;
    }
    return QPushButton::event(event);
}

Optionsfeld::Optionsfeld(const QString& text, QWidget* parent) : QRadioButton(text, parent) {}

void Optionsfeld::focusInEvent(QFocusEvent* event) {
    QRadioButton::focusInEvent(event);
    const bool perTab =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (!perTab || einzelStopp_ || isChecked() || !parentWidget()) {
        return;
    }
    for (auto* geschwister :
         parentWidget()->findChildren<Optionsfeld*>(Qt::FindDirectChildrenOnly)) {
        if (geschwister->isChecked()) {
            geschwister->setFocus(event->reason());
            return;
        }
    }
}

Linie::Linie(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Linie::setEndpunkte(QPointF a, QPointF b) {
    const QPoint oben(static_cast<int>(std::floor(std::min(a.x(), b.x()))),
                      static_cast<int>(std::floor(std::min(a.y(), b.y()))));
    const QPoint unten(static_cast<int>(std::ceil(std::max(a.x(), b.x()))),
                       static_cast<int>(std::ceil(std::max(a.y(), b.y()))));
    setGeometry(QRect(oben, unten).adjusted(0, 0, 1, 1));
    a_ = a - QPointF(oben);
    b_ = b - QPointF(oben);
    update();
}

void Linie::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1));
    p.drawLine(a_.toPoint(), b_.toPoint());
}

} // namespace tyvarin
