/*
 * A rich-text editor dialog with a font family list, an editable size list, and tool buttons for
 * bold, italic, underline and left, centre or right alignment. EditRichText loads stored text into
 * it, runs it modally, and returns the stored form of the text only when OK was pressed. Every
 * tool action goes through format, which applies the change at the cursor or selection and then
 * returns the focus to the text. The helpers in the anonymous namespace draw the tool icons at run
 * time.
 */
#include "gui/setup/frmRulesAndMessage.h"

#include "gui/controls/CommandButton.h"
#include "gui/controls/RichTextBox.h"
#include "gui/controls/TabOrder.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The format buttons' pictures, drawn for this program: a letter, or three
// lines aligned one way.
QIcon letterIcon(const QString& letter, const QFont& font)
{
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setFont(font);
    p.drawText(pixmap.rect(), Qt::AlignCenter, letter);
    return QIcon(pixmap);
}

// Four lines of widths 16, 10, 14 and 8 are drawn at y 4, 8, 12 and 16 on a 20 by 20 pixmap. For
// left alignment x is 2. For right alignment x is 18 - w, so the 16-wide line runs from 2 to 18.
// Otherwise the line is centred on 10, so the 10-wide line runs from 5 to 15.
QIcon linesIcon(Qt::Alignment align)
{
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QPen(Qt::black, 2));
    const int widths[] = {16, 10, 14, 8};
    for (int i = 0; i < 4; ++i) {
        const int w = widths[i];
        const int x = align == Qt::AlignLeft ? 2 : align == Qt::AlignRight ? 18 - w : 10 - w / 2;
        p.drawLine(x, 4 + 4 * i, x + w, 4 + 4 * i);
    }
    return QIcon(pixmap);
}

QToolButton* formatButton(QWidget* parent, const char* name, const QIcon& icon)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(icon);
    // Auto-raise keeps the button flat until the pointer is over it.
    b->setAutoRaise(true);
    PressedByReturn(b);
    return b;
}

} // namespace

frmRulesAndMessage::frmRulesAndMessage(QWidget* parent)
    : QDialog(parent)
    , rtbRules(new QTextEdit(this))
    , cmbFontName(new QComboBox(this))
    , cmbFontSize(new QComboBox(this))
    , Label1(new QLabel(QStringLiteral("Note that colors are set from the main Appearance menu, to keep the color "
                                       "scheme consistent with other rotating screens."),
                        this))
    , cmdOK(CommandButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK")))
    , cmdCancel(CommandButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel")))
{
    setObjectName(QStringLiteral("frmRulesAndMessage"));
    setWindowTitle(QStringLiteral("Rules"));
    rtbRules->setObjectName(QStringLiteral("rtbRules"));
    cmbFontName->setObjectName(QStringLiteral("cmbFontName"));
    cmbFontSize->setObjectName(QStringLiteral("cmbFontSize"));
    // The size list is editable so that a size not in the list can be typed. The textActivated
    // handler below parses it.
    cmbFontSize->setEditable(true);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);

    QFont bold = font();
    bold.setBold(true);
    QFont italic = font();
    italic.setItalic(true);
    QFont underline = font();
    underline.setUnderline(true);
    cmdBold = formatButton(this, "cmdBold", letterIcon(QStringLiteral("B"), bold));
    cmdItalic = formatButton(this, "cmdItalic", letterIcon(QStringLiteral("I"), italic));
    cmdUnderline = formatButton(this, "cmdUnderline", letterIcon(QStringLiteral("U"), underline));
    cmdLeft = formatButton(this, "cmdLeft", linesIcon(Qt::AlignLeft));
    cmdCenter = formatButton(this, "cmdCenter", linesIcon(Qt::AlignHCenter));
    cmdRight = formatButton(this, "cmdRight", linesIcon(Qt::AlignRight));

    auto* tools = new QHBoxLayout;
    tools->addWidget(cmbFontName, 1);
    tools->addWidget(cmbFontSize);
    for (QToolButton* b : {cmdBold, cmdItalic, cmdUnderline, cmdLeft, cmdCenter, cmdRight})
        tools->addWidget(b);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Label1, 1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(rtbRules, 1);
    layout->addLayout(buttons);
    resize(640, 480);
    // Tab types a tab in the rules; Ctrl+Tab leaves the text, on to OK and
    // Cancel, then round to the lists and buttons above it.
    LeftByCtrlTab(rtbRules);
    setTabOrder(rtbRules, cmdOK);
    setTabOrder(cmdOK, cmdCancel);

    LoadCombos();

    connect(cmbFontName, &QComboBox::textActivated, this,
            [this](const QString& family) { format([&] { rtbRules->setFontFamily(family); }); });
    connect(cmbFontSize, &QComboBox::textActivated, this, [this](const QString& size) {
        bool ok = false;
        // Text that is not a number, or is zero or negative (for example "abc" or "0"), is ignored
        // and the text keeps its size.
        const double points = size.toDouble(&ok);
        if (ok && points > 0)
            format([&] { rtbRules->setFontPointSize(points); });
    });
    connect(cmdBold, &QToolButton::clicked, this, [this] {
        // Toggles bold: a weight of Bold or heavier goes back to Normal, and anything lighter
        // becomes Bold.
        format([&] { rtbRules->setFontWeight(rtbRules->fontWeight() >= QFont::Bold ? QFont::Normal : QFont::Bold); });
    });
    connect(cmdItalic, &QToolButton::clicked, this,
            [this] { format([&] { rtbRules->setFontItalic(!rtbRules->fontItalic()); }); });
    connect(cmdUnderline, &QToolButton::clicked, this,
            [this] { format([&] { rtbRules->setFontUnderline(!rtbRules->fontUnderline()); }); });
    connect(cmdLeft, &QToolButton::clicked, this, [this] { format([&] { rtbRules->setAlignment(Qt::AlignLeft); }); });
    connect(cmdCenter, &QToolButton::clicked, this,
            [this] { format([&] { rtbRules->setAlignment(Qt::AlignHCenter); }); });
    connect(cmdRight, &QToolButton::clicked, this, [this] { format([&] { rtbRules->setAlignment(Qt::AlignRight); }); });
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        // EditRichText reads mbOKed after exec. Cancel, or closing the window, leaves it false.
        mbOKed = true;
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmRulesAndMessage::LoadCombos()
{
    // Filling the lists raises no change: the text keeps its look.
    const QSignalBlocker names(cmbFontName);
    const QSignalBlocker sizes(cmbFontSize);
    cmbFontName->clear();
    cmbFontName->addItems(QFontDatabase::families());
    // If Times New Roman is not installed, it is inserted at the top of the list so that the
    // default name can still be selected.
    const int times = cmbFontName->findText(QStringLiteral("Times New Roman"));
    if (times < 0)
        cmbFontName->insertItem(0, QStringLiteral("Times New Roman"));
    cmbFontName->setCurrentText(QStringLiteral("Times New Roman"));
    cmbFontSize->clear();
    // Even sizes from 8 to 72 give 33 entries, and 24 is selected.
    for (int size = 8; size <= 72; size += 2)
        cmbFontSize->addItem(QString::number(size));
    cmbFontSize->setCurrentText(QStringLiteral("24"));
}

void frmRulesAndMessage::format(const std::function<void()>& change)
{
    change();
    // Returning the focus lets typing continue in the text with the new format.
    rtbRules->setFocus();
}

std::optional<QString> EditRichText(QWidget* parent, const QString& caption, const QString& working)
{
    // The dialog lives on the stack and is destroyed when the function returns, after its text has
    // been read.
    frmRulesAndMessage editor(parent);
    editor.setWindowTitle(caption);
    // The stored text is loaded before exec, so the editor opens with the current rules.
    LoadStoredRichText(editor.rtbRules, working);
    editor.exec();
    // Returning nullopt tells the caller the text was left unchanged.
    if (!editor.mbOKed)
        return std::nullopt;
    return StoredRichText(editor.rtbRules);
}
