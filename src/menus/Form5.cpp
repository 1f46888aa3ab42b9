#include "menus/Form5.h"

#include "platform/toolkit/WindowScale.h"

#include "dialogs/Artwork.h"
#include "dialogs/ScreenSupport.h"
#include "menus/MenuAccessible.h"
#include "platform/toolkit/Fonts.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

struct ProfileLine {
    int left;
    int top;
    const char16_t* text;
};

constexpr int kHeroLeft = 216;
constexpr int kHeroWidth = 168;
constexpr int kSisterLeft = 16;
constexpr int kSisterWidth = 368;

// By index. The first hero's lines stand in the column at the right, the
// second hero's across the page below. Only default names appear here.
constexpr ProfileLine kLines[22] = {
    {kHeroLeft, 48, u"ロウェン（１９歳）"},
    {kHeroLeft, 64, u"霧見村でただひとりの、"},
    {kHeroLeft, 80, u"峠を越える郵便配達人。"},
    {kSisterLeft, 400, u"花の名前と香りなら、村の誰よりもよく知っている。"},
    {kHeroLeft, 240, u"黒い髪に緑の瞳。"},
    {kHeroLeft, 256, u"赤い襟巻きに古い外套。"},
    {kHeroLeft, 112, u"口数は少ないが、"},
    {kHeroLeft, 128, u"困っている人を放って"},
    {kHeroLeft, 144, u"おけない性格。"},
    {kHeroLeft, 176, u"両親を早くに亡くし、"},
    {kHeroLeft, 192, u"病を抱えた妹のリッカと"},
    {kHeroLeft, 288, u""},
    {kSisterLeft, 304, u"リッカ（１５歳）"},
    {kHeroLeft, 320, u""},
    {kSisterLeft, 320, u"ロウェンの妹。母と同じ白霞病を患い、床に伏せがち。"},
    {kSisterLeft, 336, u"病が進むにつれて目が霞み、春までに光を失うという。"},
    {kSisterLeft, 416, u"亜麻色の長い髪に、ラベンダー色の肩掛けを羽織っている。"},
    {kSisterLeft, 448, u"笑った顔が兄によく似ていると、村の人は言う。"},
    {kSisterLeft, 368, u"指先の感覚で刺繍をし、足音で誰が来たのかを聞き分ける。"},
    {kSisterLeft, 384, u"見えるうちに、白嶺に咲くという花を見たいと願っている。"},
    {kHeroLeft, 208, u"二人で暮らしている。"},
    {kHeroLeft, 224, u""},
};

} // namespace

// "CLOSE" is the way out; Escape does nothing, as on the other screens.
Form5::Form5(QWidget* parent) : DesignedWindow(parent, dialogs::WindowKind::CaptionlessTool, QSize(401, 501))
{
    // The page is 400 x 500; the last column and row of the window show its
    // edge colour.
    setBackground(dialogs::Artwork::profileBackground(), QColor(224, 200, 204));
    setAccessibleName(menus::profilePageName());

    // 9 pt: 12 px, the height of a line.
    const QFont font = platform::designFont(platform::kPGothic, 9);
    for (int i = 0; i < int(Label1.size()); ++i) {
        const ProfileLine& line = kLines[i];
        auto* label = new QLabel(QString::fromUtf16(line.text), this);
        label->setGeometry(line.left, line.top, line.left == kHeroLeft ? kHeroWidth : kSisterWidth, 12);
        label->setFont(font);
        dialogs::setTextColour(label, QColor(64, 64, 64));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        Label1[i] = label;
    }

    Command1 = new QPushButton(QStringLiteral("CLOSE"), this);
    Command1->setGeometry(136, 470, 129, 25);
    Command1->setFont(platform::designFont(platform::kPGothic, 12, true));
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
}

Form5::~Form5() = default;

QAbstractButton* Form5::backButton() const
{
    return Command1;
}
