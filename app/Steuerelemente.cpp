#include "app/Steuerelemente.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTextCursor>
#include <QValidator>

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

// A single-line field drops every CR and LF, wherever its text changes: typing,
// each way of pasting, a drop, an input method, setText.
class OhneZeilenumbruch final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& text, int& pos) const override {
        for (qsizetype k = text.size() - 1; k >= 0; --k) {
            if (text[k] == QChar('\r') || text[k] == QChar('\n')) {
                text.remove(k, 1);
                if (k < pos) {
                    --pos;
                }
            }
        }
        return Acceptable;
    }
};

bool hatText(const QMimeData* daten) {
    return daten && daten->hasText() && !daten->text().isEmpty();
}

// The clipboard holds text to paste. An empty clipboard (as after a fresh
// log-in) can make Qt's own paste fail.
bool zwischenablageHatText(QClipboard::Mode modus = QClipboard::Clipboard) {
    const QClipboard* ablage = QGuiApplication::clipboard();
    return ablage && hatText(ablage->mimeData(modus));
}

// A modal message box opened while a mouse press moves the focus takes that
// press's release: the button under the mouse would get the press alone, stay
// drawn pressed and never see its click. While it lives, this notes whether a
// modal window blocked the field's window; if so, the button that took the
// focus by the mouse gets the whole click once the box is gone.
class KlickNachMeldung final : public QObject {
public:
    KlickNachMeldung(QWidget& feld, Qt::FocusReason grund) {
        if (grund == Qt::MouseFocusReason) {
            ziel_ = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        }
        if (ziel_ && feld.window()) {
            feld.window()->installEventFilter(this);
        }
    }
    ~KlickNachMeldung() override {
        if (blockiert_ && ziel_) {
            klickNachholen(ziel_);
        }
    }
    Q_DISABLE_COPY_MOVE(KlickNachMeldung)

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowBlocked) {
            blockiert_ = true;
        }
        return false;
    }

private:
    // The press that comes right after the focus change is dropped, so the
    // button is never drawn down; the click follows at the next turn of the
    // event loop, after that press.
    static void klickNachholen(QAbstractButton* knopf) {
        auto* presseSchlucken = new MausdruckSchlucken(knopf);
        QMetaObject::invokeMethod(
            knopf,
            [knopf, presseSchlucken] {
                delete presseSchlucken;
                if (knopf->isEnabled() && knopf->isVisible()) {
                    knopf->click();
                }
            },
            Qt::QueuedConnection);
    }

    class MausdruckSchlucken final : public QObject {
    public:
        explicit MausdruckSchlucken(QWidget* w) : QObject(w) { w->installEventFilter(this); }
        bool eventFilter(QObject*, QEvent* event) override {
            return event->type() == QEvent::MouseButtonPress ||
                   event->type() == QEvent::MouseButtonDblClick;
        }
    };

    QPointer<QAbstractButton> ziel_;
    bool blockiert_ = false;
};

} // namespace

Textfeld::Textfeld(QWidget* parent) : QLineEdit(parent) {
    setValidator(new OhneZeilenumbruch(this));
    // A text the program puts into a field that is not being edited shows from its
    // start: a long number is read from its first digits, not its last. setText moves
    // the cursor to the end also where the text stays the same, and then says only that.
    const auto anfangZeigen = [this] {
        if (!hasFocus()) {
            setCursorPosition(0);
        }
    };
    connect(this, &QLineEdit::textChanged, this, anfangZeigen);
    connect(this, &QLineEdit::cursorPositionChanged, this, anfangZeigen);
}

bool Textfeld::event(QEvent* event) {
    return menueTasteDurchlassen(event) || QLineEdit::event(event);
}

QString Textfeld::gefiltert(const QString& getippt) const {
    QString ergebnis;
    for (qsizetype k = 0; k < getippt.size(); ++k) {
        QChar c = getippt[k];
        // The filter takes 16-bit codes: a character beyond them is one unknown character,
        // typed as it came if the filter lets that through unchanged.
        QString zeichen(c);
        if (c.isHighSurrogate() && k + 1 < getippt.size() && getippt[k + 1].isLowSurrogate()) {
            c = QChar::ReplacementCharacter;
            zeichen += getippt[++k];
        }
        const QChar neu = filter_(c);
        if (neu == c) {
            ergebnis += zeichen;
        } else if (!neu.isNull()) {
            ergebnis += neu;
        }
    }
    return ergebnis;
}

void Textfeld::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste) && !zwischenablageHatText()) {
        event->accept();
        return;
    }
    const QString text = event->text();
    const Qt::KeyboardModifiers mod = event->modifiers();
    const bool rueckschritt = text == QChar(8) && !(mod & (Qt::ControlModifier | Qt::AltModifier));
    // Keys without a printable character (arrows, Delete with its U+007F, Enter)
    // and Ctrl shortcuts are editing keys: the text box handles them as usual.
    const bool editiertaste = text.isEmpty() || text.front().category() == QChar::Other_Control ||
                              (mod & Qt::ControlModifier && !(mod & Qt::AltModifier));
    if (!filter_ || (editiertaste && !rueckschritt)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    // Alt with a letter that is no access key of the window types nothing.
    if ((mod & Qt::AltModifier) && !(mod & Qt::ControlModifier)) {
        return;
    }
    // Runs between backspaces go in whole, so that a surrogate pair stays one character.
    const QStringList teile = gefiltert(text).split(QChar(8));
    for (qsizetype k = 0; k < teile.size(); ++k) {
        if (k > 0) {
            backspace();
        }
        if (!teile[k].isEmpty()) {
            insert(teile[k]);
        }
    }
}

void Textfeld::inputMethodEvent(QInputMethodEvent* event) {
    // A character composed by an input method is typed as well: it passes the filter.
    if (!filter_ || event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QString zeichen = gefiltert(event->commitString());
    zeichen.remove(QChar(8));
    QInputMethodEvent neu(event->preeditString(), event->attributes());
    neu.setCommitString(zeichen, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&neu);
    event->setAccepted(neu.isAccepted());
}

void Textfeld::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Opening a menu (by the mouse or by Alt) or another window does not move the
    // focus to another control.
    const Qt::FocusReason grund = event->reason();
    if (grund == Qt::PopupFocusReason || grund == Qt::ActiveWindowFocusReason ||
        grund == Qt::MenuBarFocusReason) {
        return;
    }
    const KlickNachMeldung klick(*this, grund);
    emit fokusVerloren();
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

bool Mehrzeilenfeld::canInsertFromMimeData(const QMimeData* source) const {
    return hatText(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void Mehrzeilenfeld::insertFromMimeData(const QMimeData* source) {
    if (hatText(source)) {
        QPlainTextEdit::insertFromMimeData(source);
    }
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
    if (einzelStopp_) {
        // Qt keeps only the focused button of an exclusive group in the tab chain;
        // these buttons stand apart in it and each keeps its stop.
        if (const QButtonGroup* gruppe = group()) {
            for (QAbstractButton* knopf : gruppe->buttons()) {
                knopf->setFocusPolicy(Qt::StrongFocus);
            }
        }
        return;
    }
    const bool perTab =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (!perTab || isChecked() || !parentWidget()) {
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
    // A margin of a pixel all round: at a fractional scale factor (1.5) the widget's
    // edge falls between device pixels, and a line drawn on the edge was clipped away.
    const QPoint oben(static_cast<int>(std::floor(std::min(a.x(), b.x()))) - 1,
                      static_cast<int>(std::floor(std::min(a.y(), b.y()))) - 1);
    const QPoint unten(static_cast<int>(std::ceil(std::max(a.x(), b.x()))) + 1,
                       static_cast<int>(std::ceil(std::max(a.y(), b.y()))) + 1);
    setGeometry(QRect(oben, unten));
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
