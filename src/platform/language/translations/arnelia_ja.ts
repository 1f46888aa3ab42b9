<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>builtin</name>
    <message>
        <source>it is not a %1: it names no build</source>
        <translation>%1ではありません（ビルドの名前がありません）</translation>
    </message>
    <message>
        <source>it is the %1 of another build (%2), not of this one (%3)</source>
        <translation>別のビルド（%2）の%1で、このビルド（%3）のものではありません</translation>
    </message>
    <message>
        <source>it is cut short (%1 bytes)</source>
        <translation>途中で切れています（%1 バイト）</translation>
    </message>
    <message>
        <source>no memory file for it</source>
        <translation>メモリーファイルを作れません</translation>
    </message>
    <message>
        <source>it could not be copied into memory</source>
        <translation>メモリーにコピーできません</translation>
    </message>
    <message>
        <source>it has no entry point %1</source>
        <translation>エントリーポイント %1 がありません</translation>
    </message>
    <message>
        <source>controller module</source>
        <translation>コントローラーモジュール</translation>
    </message>
    <message>
        <source>sound module</source>
        <translation>サウンドモジュール</translation>
    </message>
    <message>
        <source>speech module</source>
        <translation>読み上げモジュール</translation>
    </message>
</context>
<context>
    <name>check</name>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 分 %2 秒</translation>
    </message>
    <message>
        <source>%1, %2, about %3 to read at the default speed</source>
        <translation>%1、%2、既定の表示スピードで読むと約 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n message(s)</source>
        <translation>
            <numerusform>メッセージ %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s)</source>
        <translation>
            <numerusform>%n 文字</numerusform>
        </translation>
    </message>
    <message>
        <source>message line %1 holds &quot;%2&quot;: a name of more than %3 cells there runs the line past the %4 cells that show (the name box shows names of up to %5)</source>
        <translation>メッセージの %1 行目に「%2」があります。ここに %3 マスより長い名前が入ると、表示される %4 マスを行がはみ出します（名前の入力欄では %5 マスまでの名前を入力できます）</translation>
    </message>
    <message>
        <source>message line %1 holds &quot;%2&quot; %3 times: a name of more than %4 cells there runs the line past the %5 cells that show (the name box shows names of up to %6)</source>
        <translation>メッセージの %1 行目に「%2」が %3 回あります。ここに %4 マスより長い名前が入ると、表示される %5 マスを行がはみ出します（名前の入力欄では %6 マスまでの名前を入力できます）</translation>
    </message>
    <message>
        <source>roster item %1 repeats character %2 of item %3; figures are drawn from item %3, so this item is never drawn</source>
        <translation>ロスターの %1 番目は %3 番目と同じキャラクター %2 です。立ち絵は %3 番目から描かれるため、この項目は一度も描かれません</translation>
    </message>
    <message>
        <source>roster item %1, character %2, is never drawn: no figure line names it while this roster is in force</source>
        <translation>ロスターの %1 番目のキャラクター %2 は一度も描かれません。このロスターが有効な間、どの立ち絵の行もこのキャラクターを指定していません</translation>
    </message>
    <message>
        <source>the chapter script is missing</source>
        <translation>チャプターのスクリプトがありません</translation>
    </message>
    <message>
        <source>the chapter script cannot be read (%1)</source>
        <translation>チャプターのスクリプトを読めません（%1）</translation>
    </message>
    <message>
        <source>the chapter script is empty (the chapter ends at once)</source>
        <translation>チャプターのスクリプトが空です（チャプターはすぐに終わります）</translation>
    </message>
    <message>
        <source>the chapter script is UTF-8 text; the game reads scripts as CP932 (Shift-JIS)</source>
        <translation>チャプターのスクリプトが UTF-8 で書かれています。ゲームはスクリプトを CP932（シフト JIS）として読みます</translation>
    </message>
    <message>
        <source>Usage: arnelia-check [--format FORMAT] DIR   (arnelia-check --help tells more)
</source>
        <translation>使い方: arnelia-check [--format 形式] DIR   （詳しくは arnelia-check --help）
</translation>
    </message>
    <message>
        <source>no problems</source>
        <translation>問題なし</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%2に%1</translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s)</source>
        <translation>
            <numerusform>問題 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter(s)</source>
        <translation>
            <numerusform>%n チャプター</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message numerus="yes">
        <source>%n note(s)</source>
        <translation>
            <numerusform>注記 %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>不明なオプション &apos;%1&apos; です</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos; (plain or json)</source>
        <translation>不明な形式 &apos;%1&apos; です（plain か json）</translation>
    </message>
    <message>
        <source>no data folder given</source>
        <translation>データフォルダーが指定されていません</translation>
    </message>
    <message>
        <source>one data folder at a time, not %1</source>
        <translation>データフォルダーは一度に一つだけ指定できます（%1 個指定されました）</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 はフォルダーではありません</translation>
    </message>
    <message>
        <source>Usage: arnelia-check [--format FORMAT] DIR

Checks the story in DIR, the folder that holds dat, img and snd beside the
game, the way the game reads it: the chapter scripts dat/f00 to dat/f05 in
play order, and every picture and sound they name. Names are found as the
game finds them: &apos;\&apos; or &apos;/&apos; between folders, in any case.

Each finding is one line, &quot;FILE:LINE: what is wrong&quot;, and a summary line
ends the report. Problems are:
  - chapters that are missing or cannot be read, scripts that are not CP932
    text with CR LF line ends, longer than %11 MiB or with lines longer than
    %12 KiB;
  - lines that do nothing: unknown commands (commands are 0-9 and A-F, upper
    case), commands without their argument, text after a command that takes
    none;
  - malformed lines: numbers that are not numbers or do not fit 16 bits,
    pauses outside 1 to %1 seconds, speaker positions other than 0 to 3,
    messages without a name or text, roster items that are not numbers;
  - messages that do not fit the window: lines wider than %2 cells, more
    than %3 text lines, a message drawn over an earlier one that nothing has
    cleared (&quot;9&quot; then another message in one run);
  - figures that the roster in force does not hold, or that rely on a roster
    loaded by an earlier chapter (a chapter started from the chapter select
    has no figures loaded), rosters of more than %4 items;
  - pictures and sounds that are missing or do not decode, or that the game
    does not read: a symlink leading out of the story folder, a FIFO or
    another file that is not a regular file, a file too large; pictures are
    %10, known by their content whatever their names;
  - sounds waited for (&quot;1&quot;) that play longer than %13 seconds.
In messages &quot;＠&quot; and &quot;＊&quot; count as the default names %5 and %6;
longer names chosen by the player can run further.

Notes are not problems: the exit status stays as it is. They are:
  - empty lines, and lines of blanks only: they do nothing too, but nothing
    written in them is lost;
  - message lines that a hero&apos;s name can push out of the window: each text
    line among the first %3 that holds &quot;＠&quot; or &quot;＊&quot; and would not show
    a name as long as the name box shows (%9 cells) whole is noted with the
    longest name, in cells, that it still shows (the other hero keeping the
    default name);
  - roster characters that no figure line draws while their roster is in
    force (until the next roster line, in play order), and items that
    repeat a character of the same roster;
  - pictures and sounds that no line uses: every file below img and snd
    that no background, event picture, roster or sound line names, in any
    case and with either separator (hidden files, Thumbs.db and desktop.ini
    left out), said after the chapters as &quot;FILE: note: unused ...&quot;.
For each chapter read, a line &quot;FILE: summary: ...&quot; before the summary
line gives its messages, the characters they type (with the default
names) and an estimate of its reading time at the default display speed:
%7 ms for each character typed, and %8 ms for each message to finish
reading it and go on.

Options:
  --format FORMAT  plain (the default): the lines above; json: the same
                   findings in the same order, one JSON object a line:
                   {&quot;kind&quot;: &quot;problem&quot; or &quot;note&quot;, &quot;file&quot;, &quot;line&quot;,
                   &quot;column&quot;, &quot;message&quot;}, line and column left out where
                   the finding has none; for each chapter {&quot;kind&quot;:
                   &quot;chapter&quot;, &quot;file&quot;, &quot;message&quot;, &quot;messages&quot;,
                   &quot;characters&quot;, &quot;reading_ms&quot;}; last {&quot;kind&quot;:
                   &quot;summary&quot;, &quot;message&quot;, &quot;problems&quot;, &quot;notes&quot;}
  -h, --help       show this help and exit
  --version        show the version and exit

Exit status: 0 when there is no problem, 1 when there is any, 2 on bad
usage.
</source>
        <translation>使い方: arnelia-check [--format 形式] DIR

DIR（ゲームと同じ場所に置く dat、img、snd を収めたフォルダー）の物語を、
ゲームと同じように読んで調べる。チャプターのスクリプト dat/f00 から dat/f05 を
遊ぶ順に、そしてそれらが指定するすべての画像と効果音を調べる。名前はゲームと
同じように探す（フォルダーの区切りは &apos;\&apos; でも &apos;/&apos; でもよく、大文字と小文字は
問わない）。

見つかったことは一つにつき一行、&quot;FILE:LINE: 内容&quot; の形で出し、最後の一行に
まとめを出す。問題として出すのは:
  - ないチャプターや読めないチャプター、CR LF 改行の CP932 テキストでない
    スクリプト、%11 MiB より大きいスクリプト、%12 KiB より長い行;
  - 何もしない行: 不明なコマンド（コマンドは 0-9 と A-F、大文字）、引数のない
    コマンド、引数を取らないコマンドのあとの文字;
  - 書き方の誤った行: 数でない数や 16 ビットに収まらない数、1 から %1 秒の外の
    ポーズ、0 から 3 以外の話者の位置、名前も本文もないメッセージ、数でない
    ロスターの項目;
  - ウィンドウに収まらないメッセージ: %2 マスより広い行、%3 行を超える本文、
    何も消さないまま前のメッセージに重ねて描かれるメッセージ（一続きの実行の
    中で &quot;9&quot; のあとに別のメッセージ）;
  - 有効なロスターにない立ち絵や、前のチャプターで読み込んだロスターを当てに
    する立ち絵（チャプター選択から始めたチャプターには立ち絵が読み込まれて
    いない）、%4 項目を超えるロスター;
  - ない画像や効果音、読み込めない画像や効果音、ゲームが読まないもの:
    物語のフォルダーの外を指すシンボリックリンク、FIFO など通常のファイルで
    ないもの、大きすぎるファイル。画像は %10 で、名前に関係なく中身で見分ける;
  - 終わるまで待つ効果音（&quot;1&quot;）で、%13 秒より長く鳴るもの。
メッセージの &quot;＠&quot; と &quot;＊&quot; は既定の名前 %5 と %6 として数える。プレイヤーが
選んだ長い名前ではもっと先まで伸びることがある。

注記は問題ではなく、終了ステータスは変わらない。注記として出すのは:
  - 空行と、空白だけの行: これも何もしないが、書いたものは失われない;
  - 主人公の名前でウィンドウからはみ出しうるメッセージの行: 最初の %3 行の
    うち &quot;＠&quot; か &quot;＊&quot; を含み、名前の入力欄で入力できる長さ（%9 マス）の名前を
    全部は表示できない行を、まだ全部表示できるいちばん長い名前のマス数と共に
    出す（もう一人の主人公は既定の名前のまま）;
  - ロスターが有効な間（遊ぶ順で次のロスターの行まで）どの立ち絵の行も
    描かないロスターのキャラクターと、同じロスターの中で同じキャラクターを
    繰り返す項目;
  - どの行も使わない画像と効果音: img と snd の下のファイルのうち、背景、
    イベント画像、ロスター、効果音のどの行も（大文字と小文字を問わず、どちらの
    区切りでも）指定しないもの（隠しファイル、Thumbs.db と desktop.ini は
    除く）。チャプターのあとに &quot;FILE: note: 使われていない...&quot; として出す。
読んだチャプターごとに、まとめの行の前に &quot;FILE: summary: ...&quot; の行を出し、
そのメッセージの数、表示される文字数（既定の名前で）、既定の表示スピードで
読むのにかかる時間の見積もりを示す。見積もりは表示される一文字ごとに %7 ms、
メッセージごとに読み終えて先へ進むまでの %8 ms。

オプション:
  --format 形式    plain（既定）: 上の形の行; json: 同じ内容を同じ順に、
                   一行に一つの JSON オブジェクトで:
                   {&quot;kind&quot;: &quot;problem&quot; か &quot;note&quot;, &quot;file&quot;, &quot;line&quot;,
                   &quot;column&quot;, &quot;message&quot;}（line と column は、ない場合は
                   省く）; チャプターごとに {&quot;kind&quot;: &quot;chapter&quot;, &quot;file&quot;,
                   &quot;message&quot;, &quot;messages&quot;, &quot;characters&quot;, &quot;reading_ms&quot;};
                   最後に {&quot;kind&quot;: &quot;summary&quot;, &quot;message&quot;, &quot;problems&quot;,
                   &quot;notes&quot;}
  -h, --help       このヘルプを表示して終了する
  --version        バージョンを表示して終了する

終了ステータス: 問題がなければ 0、一つでもあれば 1、使い方の誤りは 2。
</translation>
    </message>
    <message>
        <source>the line does nothing</source>
        <translation>この行は何もしません</translation>
    </message>
    <message>
        <source>unknown command %1 (%2)</source>
        <translation>不明なコマンド %1 です（%2）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; without a message (%2)</source>
        <translation>「%1」にメッセージがありません（%2）</translation>
    </message>
    <message>
        <source>command &quot;%1&quot; (%2) without an argument (%3)</source>
        <translation>コマンド「%1」（%2）に引数がありません（%3）</translation>
    </message>
    <message>
        <source>command &quot;%1&quot; (%2) takes no argument; &quot;%3&quot; is ignored</source>
        <translation>コマンド「%1」（%2）は引数を取りません。「%3」は無視されます</translation>
    </message>
    <message>
        <source>the line holds a line feed without a carriage return; the game reads on to the next carriage return as one line (line ends must be CR LF)</source>
        <translation>行に CR のない LF があります。ゲームは次の CR までを一行として読みます（行末は CR LF にしてください）</translation>
    </message>
    <message>
        <source>the line holds bytes that are not CP932 text</source>
        <translation>行に CP932 の文字として読めないバイトがあります</translation>
    </message>
    <message>
        <source>empty line (%1)</source>
        <translation>空行です（%1）</translation>
    </message>
    <message>
        <source>line of blanks only (%1)</source>
        <translation>空白だけの行です（%1）</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>ポーズ</translation>
    </message>
    <message>
        <source>background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>event picture</source>
        <translation>イベント画像</translation>
    </message>
    <message>
        <source>figure</source>
        <translation>立ち絵</translation>
    </message>
    <message>
        <source>the game goes on at once</source>
        <translation>ゲームはすぐに先へ進みます</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number (%3)</source>
        <translation>%1「%2」は数ではありません（%3）</translation>
    </message>
    <message>
        <source>%1 %2 is outside 16 bits, -32768 to 32767 (%3)</source>
        <translation>%1 %2 は 16 ビットの範囲 -32768 から 32767 の外です（%3）</translation>
    </message>
    <message>
        <source>event picture -32768 has no counterpart 32768 in 16 bits (%1)</source>
        <translation>イベント画像 -32768 に対応する 32768 は 16 ビットに収まりません（%1）</translation>
    </message>
    <message>
        <source>figure -32768 cannot be mirrored: 32768 does not fit 16 bits (%1)</source>
        <translation>立ち絵 -32768 は左右反転できません。32768 は 16 ビットに収まりません（%1）</translation>
    </message>
    <message>
        <source>the game pauses %1 seconds</source>
        <translation>ゲームは %1 秒止まります</translation>
    </message>
    <message>
        <source>pause of %1 seconds is outside 1 to %2 (%3)</source>
        <translation>%1 秒のポーズは 1 から %2 の範囲の外です（%3）</translation>
    </message>
    <message>
        <source>sound line without a file name (the default sound plays instead)</source>
        <translation>効果音の行にファイル名がありません（代わりに既定の効果音が鳴ります）</translation>
    </message>
    <message>
        <source>sound snd/%1 %2</source>
        <translation>効果音 snd/%1: %2</translation>
    </message>
    <message>
        <source>sound snd/%1 is waited for and plays %2 s: the story stands still until it ends (&quot;2,&quot; lets the story go on meanwhile)</source>
        <translation>効果音 snd/%1 は終わるまで待たれ、%2 秒鳴ります。鳴り終わるまで物語が止まります（「2,」なら鳴っている間も物語が進みます）</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>background picture</source>
        <translation>背景画像</translation>
    </message>
    <message>
        <source>figure %1 comes before any roster line (the slot shows the background only)</source>
        <translation>立ち絵 %1 がロスターの行より前にあります（その位置には背景だけが見えます）</translation>
    </message>
    <message>
        <source>figure %1 is not in the roster loaded by %2 (%3)</source>
        <translation>立ち絵 %1 は %2 で読み込んだロスターにありません（%3）</translation>
    </message>
    <message>
        <source>figure %1 comes before this chapter&apos;s roster line: it shows only after %2 in the same game window; started from the chapter select, the slot shows the background only</source>
        <translation>立ち絵 %1 がこのチャプターのロスターの行より前にあります。同じゲーム画面で %2 のあとに続けて遊んだときだけ表示され、チャプター選択から始めると、その位置には背景だけが見えます</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>%1 行目</translation>
    </message>
    <message>
        <source>the slot shows character %1, left by an older roster</source>
        <translation>その位置には前のロスターで残ったキャラクター %1 が見えます</translation>
    </message>
    <message>
        <source>the slot shows the background only</source>
        <translation>その位置には背景だけが見えます</translation>
    </message>
    <message>
        <source>&quot;%1&quot; without a message</source>
        <translation>「%1」にメッセージがありません</translation>
    </message>
    <message>
        <source>speaker position %1 is not 0 to 3 (no balloon shows)</source>
        <translation>話者の位置 %1 は 0 から 3 ではありません（吹き出しは出ません）</translation>
    </message>
    <message>
        <source>speaker position &quot;%1&quot; is not a digit 0 to 3 (no balloon shows)</source>
        <translation>話者の位置「%1」は 0 から 3 の数字ではありません（吹き出しは出ません）</translation>
    </message>
    <message>
        <source>message &quot;%1&quot; has no speaker name or text</source>
        <translation>メッセージ「%1」に話者の名前も本文もありません</translation>
    </message>
    <message>
        <source>message line %1 is %2 cells wide; only %3 show</source>
        <translation>メッセージの %1 行目は %2 マスあります。表示されるのは %3 マスまでです</translation>
    </message>
    <message>
        <source>message has %1 text lines; only %2 show</source>
        <translation>メッセージが %1 行あります。表示されるのは %2 行までです</translation>
    </message>
    <message>
        <source>message is drawn over the message of line %1 (nothing clears the window between them)</source>
        <translation>このメッセージは %1 行目のメッセージに重ねて描かれます（その間にメッセージウィンドウを消す行がありません）</translation>
    </message>
    <message>
        <source>roster of %1 items; only %2 fit (items %3 to %1 are not loaded)</source>
        <translation>ロスターに %1 項目あります。入るのは %2 項目までです（%3 番目から %1 番目は読み込まれません）</translation>
    </message>
    <message>
        <source>roster item %1 &quot;%2&quot; is not a character number (it shows no figure)</source>
        <translation>ロスターの %1 番目「%2」はキャラクターの番号ではありません（立ち絵は出ません）</translation>
    </message>
    <message>
        <source>character %1 (roster item %2): picture %3 %4</source>
        <translation>キャラクター %1（ロスターの %2 番目）: 画像 %3: %4</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>the game does not show it</source>
        <translation>ゲームでは表示されません</translation>
    </message>
    <message>
        <source>does not decode as a picture (%1)</source>
        <translation>画像として読み込めません（%1）</translation>
    </message>
    <message>
        <source>the default sound plays instead</source>
        <translation>代わりに既定の効果音が鳴ります</translation>
    </message>
    <message>
        <source>does not decode as a wave file (%1; the default sound plays instead)</source>
        <translation>WAVE ファイルとして読み込めません（%1。代わりに既定の効果音が鳴ります）</translation>
    </message>
    <message>
        <source>is not a name inside the data folder</source>
        <translation>データフォルダーの中を指す名前ではありません</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>is a folder, not a picture</source>
        <translation>画像ではなくフォルダーです</translation>
    </message>
    <message>
        <source>is not in the folder snd (the line plays nothing)</source>
        <translation>snd フォルダーの中にありません（この行では何も鳴りません）</translation>
    </message>
    <message>
        <source>is missing; snd/%1 exists, without the blanks around the name</source>
        <translation>見つかりません。名前の前後の空白を除いた snd/%1 ならあります</translation>
    </message>
    <message>
        <source>is missing (the default sound plays instead)</source>
        <translation>見つかりません（代わりに既定の効果音が鳴ります）</translation>
    </message>
    <message>
        <source>unused picture: no line shows background %1</source>
        <translation>使われていない画像: 背景 %1 を表示する行がありません</translation>
    </message>
    <message>
        <source>unused picture: no line shows event picture %1</source>
        <translation>使われていない画像: イベント画像 %1 を表示する行がありません</translation>
    </message>
    <message>
        <source>unused picture: no roster line loads character %1</source>
        <translation>使われていない画像: キャラクター %1 を読み込むロスターの行がありません</translation>
    </message>
    <message>
        <source>unused picture: background %1 is read from %2, which the game finds first</source>
        <translation>使われていない画像: 背景 %1 は、ゲームが先に見つける %2 から読み込まれます</translation>
    </message>
    <message>
        <source>unused picture: event picture %1 is read from %2, which the game finds first</source>
        <translation>使われていない画像: イベント画像 %1 は、ゲームが先に見つける %2 から読み込まれます</translation>
    </message>
    <message>
        <source>unused picture: the picture of character %1 is read from %2, which the game finds first</source>
        <translation>使われていない画像: キャラクター %1 の画像は、ゲームが先に見つける %2 から読み込まれます</translation>
    </message>
    <message>
        <source>unused picture: no line can show it, as pictures are read from img itself, not from folders in it</source>
        <translation>使われていない画像: 画像は img フォルダーそのものから読み込まれ、その中のフォルダーからは読み込まれないため、どの行でも表示できません</translation>
    </message>
    <message>
        <source>unused picture: no line can show it under the picture naming rules</source>
        <translation>使われていない画像: 画像の名前の規則に合わないため、どの行でも表示できません</translation>
    </message>
    <message>
        <source>unused sound: no sound line plays it</source>
        <translation>使われていない効果音: この効果音を鳴らす行がありません</translation>
    </message>
</context>
<context>
    <name>diagnostics</name>
    <message>
        <source>%1 line %2</source>
        <translation>%1 の %2 行目</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>警告: %1</translation>
    </message>
</context>
<context>
    <name>dialogs</name>
    <message>
        <source>settings dialog: %1 %2 has no button; showing %3</source>
        <translation>設定画面: %1 の値 %2 に当たるボタンがありません。%3 を表示します</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Seconds before the next message in automatic advance</source>
        <translation>オートで次のメッセージを表示するまでの秒数</translation>
    </message>
    <message>
        <source>settings dialog: %1 %2 lies outside %3 to %4; showing %5</source>
        <translation>設定画面: %1 の値 %2 は %3 から %4 の範囲の外です。%5 を表示します</translation>
    </message>
    <message>
        <source>Name entry</source>
        <translation>名前の入力</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>キーボード</translation>
    </message>
    <message>
        <source>Katakana</source>
        <translation>カタカナ</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>英数</translation>
    </message>
    <message>
        <source>Hiragana</source>
        <translation>ひらがな</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空白</translation>
    </message>
    <message>
        <source>Resume where you left off?</source>
        <translation>前回の続きから始めますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>effects</name>
    <message>
        <source>a bitmap picture without pixels was not drawn</source>
        <translation>画素のないビットマップ画像は描かれませんでした</translation>
    </message>
    <message>
        <source>an icon picture without an icon was not drawn</source>
        <translation>アイコンのないアイコン画像は描かれませんでした</translation>
    </message>
    <message>
        <source>colour %1 cannot be translated; using %2</source>
        <translation>色 %1 を変換できません。%2 を使います</translation>
    </message>
    <message>
        <source>a %1 x %2 effect region is too large; it is left as it is</source>
        <translation>%1 x %2 の効果の領域は大きすぎます。そのままにします</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>it names a drive</source>
        <translation>ドライブを指定しています</translation>
    </message>
    <message>
        <source>it is an absolute network path</source>
        <translation>ネットワーク上の絶対パスです</translation>
    </message>
    <message>
        <source>it climbs out with &quot;..&quot;</source>
        <translation>「..」で外へ出ています</translation>
    </message>
    <message>
        <source>the data file name &quot;%1&quot; is not used: %2, and story data stays inside the program folder</source>
        <translation>データファイルの名前「%1」は使いません。%2。物語のデータはプログラムのフォルダーの中からだけ読みます</translation>
    </message>
    <message>
        <source>picture %1%2 %3</source>
        <translation>画像 %1%2: %3</translation>
    </message>
    <message>
        <source>picture %1%2 not shown: %3</source>
        <translation>画像 %1%2 は表示されません: %3</translation>
    </message>
    <message>
        <source>the line is longer than %1; only its first %1 are read</source>
        <translation>行が %1 より長いため、最初の %1 だけを読みます</translation>
    </message>
    <message>
        <source>the script is larger than %1; it is read to here and no further</source>
        <translation>スクリプトが %1 より大きいため、ここから先は読みません</translation>
    </message>
</context>
<context>
    <name>menus</name>
    <message>
        <source>Chapter select</source>
        <translation>チャプター選択</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>プロフィール</translation>
    </message>
</context>
<context>
    <name>pad</name>
    <message>
        <source>this is not a controller mapping SDL takes (%1); the line is left out</source>
        <translation>SDL が受け付けるコントローラーのマッピングではありません（%1）。この行は使いません</translation>
    </message>
    <message>
        <source>the controller mapping file cannot be read (%1); SDL&apos;s own mappings are used</source>
        <translation>コントローラーのマッピングファイルを読めません（%1）。SDL に組み込みのマッピングを使います</translation>
    </message>
    <message>
        <source>the controller mapping file is larger than 16 MiB and is not read; SDL&apos;s own mappings are used</source>
        <translation>コントローラーのマッピングファイルが 16 MiB より大きいため読みません。SDL に組み込みのマッピングを使います</translation>
    </message>
    <message>
        <source>game controllers cannot be used (%1); the keyboard and the mouse work as ever</source>
        <translation>ゲームコントローラーは使えません（%1）。キーボードとマウスはこれまでどおり使えます</translation>
    </message>
    <message>
        <source>the game controller &quot;%1&quot; (%2) has no mapping and is not used; a mapping line for it in %3 makes it work</source>
        <translation>ゲームコントローラー「%1」（%2）にはマッピングがないため使いません。%3 にこのコントローラーのマッピングの行を書くと使えるようになります</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>（名前なし）</translation>
    </message>
</context>
<context>
    <name>pictures</name>
    <message>
        <source>the file ends inside its BMP header</source>
        <translation>ファイルが BMP のヘッダーの途中で終わっています</translation>
    </message>
    <message>
        <source>an OS/2 BMP with Huffman compression, which Windows does not show</source>
        <translation>ハフマン圧縮の OS/2 BMP です。Windows でも表示されない形式です</translation>
    </message>
    <message>
        <source>an OS/2 BMP with RLE24 compression, which Windows does not show</source>
        <translation>RLE24 圧縮の OS/2 BMP です。Windows でも表示されない形式です</translation>
    </message>
    <message>
        <source>a BMP that holds %1 data, which Windows shows only on printers</source>
        <translation>%1 のデータを収めた BMP です。Windows ではプリンターにしか出せない形式です</translation>
    </message>
    <message>
        <source>a BMP with compression %1, which is no kind Windows knows</source>
        <translation>圧縮方式 %1 の BMP です。Windows の知らない方式です</translation>
    </message>
    <message>
        <source>a BMP of 2 bits a pixel, which Windows does not show</source>
        <translation>1 画素 2 ビットの BMP です。Windows でも表示されない形式です</translation>
    </message>
    <message>
        <source>a BMP of %1 bits a pixel, which is no BMP depth</source>
        <translation>1 画素 %1 ビットの BMP です。BMP にない色数です</translation>
    </message>
    <message>
        <source>RLE8 data with %1 bits a pixel</source>
        <translation>1 画素 %1 ビットの RLE8 データです</translation>
    </message>
    <message>
        <source>RLE4 data with %1 bits a pixel</source>
        <translation>1 画素 %1 ビットの RLE4 データです</translation>
    </message>
    <message>
        <source>bit-field masks with %1 bits a pixel</source>
        <translation>1 画素 %1 ビットでビットフィールドのマスクを使っています</translation>
    </message>
    <message>
        <source>the BMP says it is %1 × %2 pixels</source>
        <translation>BMP の大きさが %1 × %2 画素になっています</translation>
    </message>
    <message>
        <source>the picture is %1 × %2 pixels, more than the game holds</source>
        <translation>画像が %1 × %2 画素あり、ゲームで扱える大きさを超えています</translation>
    </message>
    <message>
        <source>a BMP header of %1 bytes, which is no kind Windows knows</source>
        <translation>%1 バイトの BMP ヘッダーです。Windows の知らない種類です</translation>
    </message>
    <message>
        <source>the file ends before its BMP header</source>
        <translation>ファイルが BMP のヘッダーより前で終わっています</translation>
    </message>
    <message>
        <source>show in its first palette colour</source>
        <translation>その部分はパレットの最初の色で表示されます</translation>
    </message>
    <message>
        <source>show black</source>
        <translation>その部分は黒で表示されます</translation>
    </message>
    <message>
        <source>the file ends before its first pixel</source>
        <translation>ファイルが最初の画素より前で終わっています</translation>
    </message>
    <message>
        <source>is cut short: its %1 data ends before the last row; the rest shows in its first palette colour</source>
        <translation>途中で切れています: %1 データが最後の行より前で終わっています。残りはパレットの最初の色で表示されます</translation>
    </message>
    <message>
        <source>is cut short: %1 bytes of its pixel rows are missing and %2</source>
        <translation>途中で切れています: 画素の行の %1 バイトが欠けていて、%2</translation>
    </message>
    <message>
        <source>the icon directory gives it no bytes</source>
        <translation>アイコンのディレクトリーがこの項目にバイト数を与えていません</translation>
    </message>
    <message>
        <source>holds more icon sizes than the game keeps; the last %1 are left out</source>
        <translation>ゲームで扱える数より多くのアイコンの大きさがあります。最後の %1 個は使いません</translation>
    </message>
    <message>
        <source>has an icon entry %1 that %2</source>
        <translation>アイコンの項目 %1 が%2</translation>
    </message>
    <message>
        <source>icon entry %1: %2</source>
        <translation>アイコンの項目 %1: %2</translation>
    </message>
    <message>
        <source>the icon file holds no icon</source>
        <translation>アイコンファイルにアイコンがありません</translation>
    </message>
    <message>
        <source>Photoshop</source>
        <translation>Photoshop</translation>
    </message>
    <message>
        <source>GIMP XCF</source>
        <translation>GIMP XCF</translation>
    </message>
    <message>
        <source>DirectDraw surface</source>
        <translation>DirectDraw サーフェス</translation>
    </message>
    <message>
        <source>RIFF WAVE sound</source>
        <translation>RIFF WAVE 音声</translation>
    </message>
    <message>
        <source>AVI video</source>
        <translation>AVI 動画</translation>
    </message>
    <message>
        <source>Mac icon</source>
        <translation>Mac アイコン</translation>
    </message>
    <message>
        <source>OS/2 bitmap array</source>
        <translation>OS/2 ビットマップ配列</translation>
    </message>
    <message>
        <source>FLAC sound</source>
        <translation>FLAC 音声</translation>
    </message>
    <message>
        <source>MP3 sound</source>
        <translation>MP3 音声</translation>
    </message>
    <message>
        <source>ZIP archive</source>
        <translation>ZIP アーカイブ</translation>
    </message>
    <message>
        <source>is cut short: its %1 data ends before the last pixel; the rest shows blank</source>
        <translation>途中で切れています: %1 データが最後の画素より前で終わっています。残りは何も描かれません</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <source>not a picture format that can be read</source>
        <translation>読める画像の形式ではありません</translation>
    </message>
    <message>
        <source>it holds %1 data; the game shows %2</source>
        <translation>%1 のデータです。ゲームで表示できるのは %2 です</translation>
    </message>
    <message>
        <source>the file is %1 MB, more than the %2 MB any picture the game holds needs</source>
        <translation>ファイルが %1 MB あり、ゲームで扱えるどの画像にも要らない %2 MB を超えています</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>メモリーが足りません</translation>
    </message>
    <message>
        <source>PNG data cannot be decoded (%1%2)</source>
        <translation>PNG のデータを読み込めません（%1%2）</translation>
    </message>
    <message>
        <source>its header</source>
        <translation>ヘッダー</translation>
    </message>
    <message>
        <source>its pixels</source>
        <translation>画素</translation>
    </message>
    <message>
        <source>is cut short: its PNG data ends before the last row; the rest shows black</source>
        <translation>途中で切れています: PNG のデータが最後の行より前で終わっています。残りは黒で表示されます</translation>
    </message>
    <message>
        <source>%1 data cannot be decoded (%2)</source>
        <translation>%1 のデータを読み込めません（%2）</translation>
    </message>
    <message>
        <source>the data ends early</source>
        <translation>データが途中で終わっています</translation>
    </message>
</context>
<context>
    <name>program</name>
    <message>
        <source>--scale takes a whole factor 1 to 4 or auto, not &apos;%1&apos;</source>
        <translation>--scale には 1 から 4 の整数の倍率か auto を指定してください（&apos;%1&apos; は使えません）</translation>
    </message>
    <message>
        <source>--chapter takes a chapter 0 (the prologue) to 5 (the epilogue), not &apos;%1&apos;</source>
        <translation>--chapter にはチャプター 0（プロローグ）から 5（エピローグ）を指定してください（&apos;%1&apos; は使えません）</translation>
    </message>
    <message>
        <source>--line takes a line number from 1, not &apos;%1&apos;</source>
        <translation>--line には 1 以上の行番号を指定してください（&apos;%1&apos; は使えません）</translation>
    </message>
    <message>
        <source>scale the windows by a whole FACTOR 1 to 4, or auto (the default)</source>
        <translation>ウィンドウを整数の倍率 FACTOR（1 から 4）で拡大する。auto（既定）なら画面に合わせる</translation>
    </message>
    <message>
        <source>open the game window at chapter N (0 the prologue to 5 the epilogue), storing nothing</source>
        <translation>ゲーム画面をチャプター N（0 がプロローグ、5 がエピローグ）から開く。進行は保存しない</translation>
    </message>
    <message>
        <source>with --chapter: start at message line L of its script, the scene built as it stands there</source>
        <translation>--chapter と共に: そのスクリプトのメッセージの行 L から始める。場面はその行の時点の状態に組み立てる</translation>
    </message>
    <message>
        <source>reopen the chapter at the same message when its script is saved (F5 by hand)</source>
        <translation>スクリプトが保存されたら、チャプターを同じメッセージから開き直す（手動なら F5）</translation>
    </message>
    <message>
        <source>speak the story and the menus aloud (self-voicing; the V key switches it)</source>
        <translation>物語とメニューを声で読み上げる（読み上げ。V キーで切り替え）</translation>
    </message>
    <message>
        <source>Usage: arnelia [OPTION]... [STORY_FOLDER]
</source>
        <translation>使い方: arnelia [オプション]... [物語のフォルダー]
</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>このヘルプを表示して終了する</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>バージョンを表示して終了する</translation>
    </message>
    <message>
        <source>Plays the story in STORY_FOLDER, the folder that holds its dat, img and snd
folders (names in any case), or else the first story found: beside the
program, in the installed data folder, then in $XDG_DATA_DIRS/arnelia.

Options:
</source>
        <translation>物語のフォルダー（dat、img、snd の各フォルダーを収めたフォルダー。名前の大文字と
小文字は問わない）の物語を遊ぶ。指定がなければ、プログラムと同じフォルダー、
インストールされたデータのフォルダー、$XDG_DATA_DIRS/arnelia の順に探して
最初に見つかった物語を遊ぶ。

オプション:
</translation>
    </message>
    <message>
        <source>
Progress and options of the story found without a folder given are kept in
$XDG_CONFIG_HOME/arnelia/arnelia.ini (~/.config when unset); every other
story folder keeps its own file in $XDG_CONFIG_HOME/arnelia/stories/.

Exit status: 0 when the game ends from its menu, 2 on bad usage or when no
story is found.
</source>
        <translation>
フォルダーを指定せずに見つけた物語の進行と設定は $XDG_CONFIG_HOME/arnelia/arnelia.ini
（未設定なら ~/.config）に保存する。ほかの物語のフォルダーはそれぞれ
$XDG_CONFIG_HOME/arnelia/stories/ に自分のファイルを持つ。

終了ステータス: メニューからゲームを終えたときは 0、使い方の誤りや物語が
見つからないときは 2。
</translation>
    </message>
    <message>
        <source>Try &apos;arnelia --help&apos; for more information.
</source>
        <translation>詳しくは &apos;arnelia --help&apos; を実行してください。
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>不明なオプション &apos;%1&apos; です</translation>
    </message>
    <message>
        <source>one story folder at a time, not %1</source>
        <translation>物語のフォルダーは一度に一つだけ指定できます（%1 個指定されました）</translation>
    </message>
    <message>
        <source>the story folder given is an empty name</source>
        <translation>指定された物語のフォルダーの名前が空です</translation>
    </message>
    <message>
        <source>--line needs --chapter: the line of which chapter?</source>
        <translation>--line には --chapter が必要です（どのチャプターの行ですか？）</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; のあとに値がありません。</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; には値を指定できません。</translation>
    </message>
    <message>
        <source>no story found: none of %1 holds dat/f00; give the story folder, as in &apos;arnelia STORY_FOLDER&apos;</source>
        <translation>物語が見つかりません。%1 のどれにも dat/f00 がありません。&apos;arnelia 物語のフォルダー&apos; のように物語のフォルダーを指定してください</translation>
    </message>
    <message>
        <source>the story folder %1 does not exist</source>
        <translation>物語のフォルダー %1 がありません</translation>
    </message>
    <message>
        <source>%1 is not a folder; give the folder that holds dat, img and snd</source>
        <translation>%1 はフォルダーではありません。dat、img、snd を収めたフォルダーを指定してください</translation>
    </message>
    <message>
        <source>%1 holds no story: it has no dat/f00 (the prologue&apos;s script)</source>
        <translation>%1 には物語がありません。dat/f00（プロローグのスクリプト）がありません</translation>
    </message>
</context>
<context>
    <name>raster</name>
    <message>
        <source>a %1 x %2 bitmap is too large; an empty one is used</source>
        <translation>%1 x %2 のビットマップは大きすぎます。空のビットマップを使います</translation>
    </message>
    <message>
        <source>no memory for a %1 x %2 bitmap</source>
        <translation>%1 x %2 のビットマップに使うメモリーがありません</translation>
    </message>
    <message>
        <source>CreateBitmap makes only monochrome bitmaps, not %1 plane(s) of %2 bit(s)</source>
        <translation>CreateBitmap で作れるのはモノクロのビットマップだけです（%1 プレーン、%2 ビットは作れません）</translation>
    </message>
    <message>
        <source>%1 takes uncompressed 24-bit rows of one plane, not %2 x %3, %4 bits, compression %5</source>
        <translation>%1 が受け付けるのは 1 プレーンの無圧縮 24 ビットの行だけです（%2 x %3、%4 ビット、圧縮方式 %5 は使えません）</translation>
    </message>
    <message>
        <source>a %1 x %2 DIB section is too large or empty; none is made</source>
        <translation>%1 x %2 の DIB セクションは大きすぎるか空です。作りません</translation>
    </message>
    <message>
        <source>an icon of %1 x %2 is too large; drawn at %3 x %4</source>
        <translation>%1 x %2 のアイコンは大きすぎます。%3 x %4 で描きます</translation>
    </message>
</context>
<context>
    <name>scenario</name>
    <message>
        <source>not a path in the data folder</source>
        <translation>データフォルダーの中のパスではありません</translation>
    </message>
    <message>
        <source>the chapter script is empty; the chapter ends at once: %1</source>
        <translation>チャプターのスクリプトが空です。チャプターはすぐに終わります: %1</translation>
    </message>
    <message>
        <source>the chapter script cannot be opened (%1): %2</source>
        <translation>チャプターのスクリプトを開けません（%1）: %2</translation>
    </message>
    <message>
        <source>The scenario file cannot be opened.
%1</source>
        <translation>シナリオファイルを開けません。
%1</translation>
    </message>
    <message>
        <source>an advance came while lines were running; ignored</source>
        <translation>行の実行中に次へ進む操作がありました。無視します</translation>
    </message>
    <message>
        <source>no script is open; nothing to advance</source>
        <translation>スクリプトが開かれていません。進める先がありません</translation>
    </message>
    <message>
        <source>the message the chapter was left at is no longer in its script; the chapter starts from its beginning</source>
        <translation>前回読んでいたメッセージがスクリプトにもうありません。チャプターを最初から始めます</translation>
    </message>
    <message>
        <source>%1 is &quot;%2&quot;, not 0 or 1; the game window opens in a window</source>
        <translation>%1 が「%2」で、0 でも 1 でもありません。ゲーム画面はウィンドウで開きます</translation>
    </message>
    <message>
        <source>The scene. A click opens the settings</source>
        <translation>場面。クリックすると設定を開きます</translation>
    </message>
    <message>
        <source>sound &quot;%1&quot; is not in the folder snd; not played</source>
        <translation>効果音「%1」は snd フォルダーの中にありません。鳴らしません</translation>
    </message>
    <message>
        <source>the sound&apos;s name has characters without a CP932 form: %1</source>
        <translation>効果音の名前に CP932 で表せない文字があります: %1</translation>
    </message>
    <message>
        <source>the chapter script %1 is gone; the game goes on with the lines it has</source>
        <translation>チャプターのスクリプト %1 がなくなりました。読み込み済みの行でゲームを続けます</translation>
    </message>
    <message>
        <source>the script of chapter %1 (%2) cannot be read</source>
        <translation>チャプター %1 のスクリプト（%2）を読めません</translation>
    </message>
    <message>
        <source>line %1 of %2 is not a message (&quot;8&quot; or &quot;9&quot;): %3</source>
        <translation>%2 の %1 行目はメッセージ（「8」か「9」）ではありません: %3</translation>
    </message>
    <message>
        <source>%1 has %2 lines; there is no line %3</source>
        <translation>%1 は %2 行です。%3 行目はありません</translation>
    </message>
</context>
<context>
    <name>script</name>
    <message>
        <source>&quot;%1&quot;: &quot;%2&quot; is not a number from -32768 to 32767; line skipped</source>
        <translation>「%1」: 「%2」は -32768 から 32767 の数ではありません。この行は飛ばします</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2 has no positive counterpart in 16 bits; line skipped</source>
        <translation>「%1」: %2 に対応する正の数は 16 ビットに収まりません。この行は飛ばします</translation>
    </message>
    <message>
        <source>pause &quot;%1&quot; is not a 16-bit number; going on at once</source>
        <translation>ポーズ「%1」は 16 ビットの数ではありません。すぐに先へ進みます</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>ポーズ</translation>
    </message>
    <message>
        <source>sound, waiting</source>
        <translation>効果音、終わるまで待つ</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>効果音</translation>
    </message>
    <message>
        <source>background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>event picture</source>
        <translation>イベント画像</translation>
    </message>
    <message>
        <source>left figure</source>
        <translation>左の立ち絵</translation>
    </message>
    <message>
        <source>centre figure</source>
        <translation>中央の立ち絵</translation>
    </message>
    <message>
        <source>right figure</source>
        <translation>右の立ち絵</translation>
    </message>
    <message>
        <source>message, waiting</source>
        <translation>メッセージ、入力を待つ</translation>
    </message>
    <message>
        <source>message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>black-out</source>
        <translation>暗転</translation>
    </message>
    <message>
        <source>roster</source>
        <translation>ロスター</translation>
    </message>
    <message>
        <source>first hero&apos;s name</source>
        <translation>一人目の主人公の名前</translation>
    </message>
    <message>
        <source>chapter title</source>
        <translation>チャプターのタイトル</translation>
    </message>
    <message>
        <source>hide chapter title</source>
        <translation>チャプターのタイトルを消す</translation>
    </message>
    <message>
        <source>second hero&apos;s name</source>
        <translation>二人目の主人公の名前</translation>
    </message>
    <message>
        <source>command &quot;%1&quot; (%2) has no argument; line skipped</source>
        <translation>コマンド「%1」（%2）に引数がありません。この行は飛ばします</translation>
    </message>
    <message>
        <source>a pause of %1 s is no pause; going on at once</source>
        <translation>%1 秒のポーズでは止まりません。すぐに先へ進みます</translation>
    </message>
    <message>
        <source>a pause of %1 s is longer than %2 s; pausing %2 s</source>
        <translation>%1 秒のポーズは %2 秒より長いため、%2 秒止まります</translation>
    </message>
    <message>
        <source>Message_timer %1 gives no interval; advancing after %2 s</source>
        <translation>Message_timer %1 では間隔になりません。%2 秒後に進みます</translation>
    </message>
    <message>
        <source>Message_timer %1 is longer than %2 s; advancing after %2 s</source>
        <translation>Message_timer %1 は %2 秒より長いため、%2 秒後に進みます</translation>
    </message>
    <message>
        <source>the name is cut to %1 characters</source>
        <translation>名前を %1 文字で切ります</translation>
    </message>
    <message>
        <source>only the first %1 of its %2 lines are typed</source>
        <translation>%2 行のうち最初の %1 行だけを表示します</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) cut to %1 characters</source>
        <translation>
            <numerusform>%n 行を %1 文字で切ります</numerusform>
        </translation>
    </message>
    <message>
        <source>message &quot;%1...&quot; (%2 characters): %3</source>
        <translation>メッセージ「%1...」（%2 文字）: %3</translation>
    </message>
    <message>
        <source>no speaker position 0-9 at its start, shown without a balloon</source>
        <translation>先頭に話者の位置 0 から 9 がないため、吹き出しなしで表示します</translation>
    </message>
    <message>
        <source>no speaker name or text</source>
        <translation>話者の名前も本文もありません</translation>
    </message>
    <message>
        <source>message &quot;%1&quot;: %2</source>
        <translation>メッセージ「%1」: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2 characters listed, only the first %3 are loaded</source>
        <translation>「%1」: キャラクターが %2 人並んでいます。読み込むのは最初の %3 人だけです</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: item %2 &quot;%3&quot; is not a character number; it shows nothing</source>
        <translation>「%1」: %2 番目の「%3」はキャラクターの番号ではありません。何も表示しません</translation>
    </message>
</context>
<context>
    <name>sound</name>
    <message>
        <source>the sound module could not be loaded (%1); sounds play silently</source>
        <translation>サウンドモジュールを読み込めません（%1）。効果音は鳴らずに進みます</translation>
    </message>
    <message>
        <source>the sound device went away; sounds play silently until it can be opened again</source>
        <translation>サウンドデバイスがなくなりました。また開けるようになるまで効果音は鳴らずに進みます</translation>
    </message>
    <message>
        <source>the sound device is open again; sounds play aloud</source>
        <translation>サウンドデバイスがまた開けました。効果音が鳴ります</translation>
    </message>
    <message>
        <source>no sound device could be opened (%1); sounds play silently until one can be</source>
        <translation>サウンドデバイスを開けません（%1）。開けるようになるまで効果音は鳴らずに進みます</translation>
    </message>
    <message>
        <source>sound %1 not played: %2; playing the default sound</source>
        <translation>効果音 %1 を鳴らせません: %2。既定の効果音を鳴らします</translation>
    </message>
    <message>
        <source>the name leaves the program folder</source>
        <translation>名前がプログラムのフォルダーの外を指しています</translation>
    </message>
    <message>
        <source>the sound module is missing</source>
        <translation>サウンドモジュールがありません</translation>
    </message>
</context>
<context>
    <name>sounddecode</name>
    <message>
        <source>its format chunk is cut short</source>
        <translation>フォーマットチャンクが途中で切れています</translation>
    </message>
    <message>
        <source>its format names no channels</source>
        <translation>フォーマットにチャンネル数がありません</translation>
    </message>
    <message>
        <source>it holds %1-bit PCM samples, which no player reads</source>
        <translation>%1 ビットの PCM サンプルです。どのプレーヤーでも再生できない形式です</translation>
    </message>
    <message>
        <source>it has no format chunk</source>
        <translation>フォーマットチャンクがありません</translation>
    </message>
    <message>
        <source>it has no data chunk</source>
        <translation>データチャンクがありません</translation>
    </message>
    <message>
        <source>sound data</source>
        <translation>音声データ</translation>
    </message>
    <message>
        <source>its samples cannot be decoded (%1)</source>
        <translation>サンプルを読み込めません（%1）</translation>
    </message>
    <message>
        <source>it is not a RIFF WAVE file</source>
        <translation>RIFF WAVE ファイルではありません</translation>
    </message>
    <message>
        <source>it names %1 channels</source>
        <translation>チャンネル数が %1 になっています</translation>
    </message>
    <message>
        <source>a rate of %1 Hz is not a sound rate</source>
        <translation>%1 Hz はサンプリングレートとして使えません</translation>
    </message>
    <message>
        <source>it plays longer than %1 minutes</source>
        <translation>%1 分より長く鳴ります</translation>
    </message>
    <message>
        <source>it holds no whole sample frame</source>
        <translation>完全なサンプルフレームが一つもありません</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>the file is too large for a sound</source>
        <translation>効果音としては大きすぎるファイルです</translation>
    </message>
</context>
<context>
    <name>speech</name>
    <message>
        <source>%1; the game goes on without speaking</source>
        <translation>%1。読み上げなしでゲームを続けます</translation>
    </message>
    <message>
        <source>the speech module could not be loaded (%1)</source>
        <translation>音声合成モジュールを読み込めません（%1）</translation>
    </message>
    <message>
        <source>no speech server could be reached (%1)</source>
        <translation>音声合成サーバーにつながりません（%1）</translation>
    </message>
    <message>
        <source>the speech server went away (%1)</source>
        <translation>音声合成サーバーとの接続が切れました（%1）</translation>
    </message>
    <message>
        <source>no speech server answered</source>
        <translation>音声合成サーバーが応答しません</translation>
    </message>
    <message>
        <source>the speech server does not take the language ja</source>
        <translation>音声合成サーバーが日本語（ja）を受け付けません</translation>
    </message>
    <message>
        <source>the speech server did not take the text</source>
        <translation>音声合成サーバーがテキストを受け付けませんでした</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>選択されています</translation>
    </message>
    <message>
        <source>Self-voicing on</source>
        <translation>読み上げをオンにしました</translation>
    </message>
    <message>
        <source>Self-voicing off</source>
        <translation>読み上げをオフにしました</translation>
    </message>
</context>
<context>
    <name>stage</name>
    <message>
        <source>Messages so far</source>
        <translation>これまでのメッセージ</translation>
    </message>
</context>
<context>
    <name>state</name>
    <message>
        <source>stored %1 &quot;%2&quot; is not a number from %3 to %4; using %5</source>
        <translation>保存されている %1 の値「%2」は %3 から %4 の数ではありません。%5 を使います</translation>
    </message>
    <message>
        <source>stored %1 %2 lies outside %3 to %4; using %5</source>
        <translation>保存されている %1 の値 %2 は %3 から %4 の範囲の外です。%5 を使います</translation>
    </message>
    <message>
        <source>stored %1 &quot;%2&quot; is not a number; using %3</source>
        <translation>保存されている %1 の値「%2」は数ではありません。%3 を使います</translation>
    </message>
    <message>
        <source>the file of read messages %1 cannot be used (%2); every message counts as unread, and the file is written afresh</source>
        <translation>既読メッセージのファイル %1 を使えません（%2）。すべてのメッセージを未読として扱い、ファイルを新しく書きます</translation>
    </message>
    <message>
        <source>it does not begin as the game writes it</source>
        <translation>ゲームが書く形で始まっていません</translation>
    </message>
    <message>
        <source>line %1 is not a mark</source>
        <translation>%1 行目が既読の印ではありません</translation>
    </message>
    <message>
        <source>the file of read messages %1 could not be saved (%2); the messages read since are kept for this run only</source>
        <translation>既読メッセージのファイル %1 を保存できませんでした（%2）。これ以降に読んだメッセージは今回の実行の間だけ覚えています</translation>
    </message>
    <message>
        <source>the reading place %1 cannot be used (%2); the chapter starts from its beginning</source>
        <translation>前回読んでいた位置のファイル %1 を使えません（%2）。チャプターを最初から始めます</translation>
    </message>
    <message>
        <source>it does not name a chapter and a line</source>
        <translation>チャプターと行が書かれていません</translation>
    </message>
    <message>
        <source>the reading place %1 could not be saved (%2)</source>
        <translation>前回読んでいた位置のファイル %1 を保存できませんでした（%2）</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ソケット</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>something other than a file</source>
        <translation>ファイル以外のもの</translation>
    </message>
    <message>
        <source>%1 files are put aside beside it already</source>
        <translation>すでに %1 個のファイルが横に退避されています</translation>
    </message>
    <message>
        <source>the settings reader could not open it</source>
        <translation>設定の読み込みで開けませんでした</translation>
    </message>
    <message>
        <source>the settings file %1 %2, and it cannot be moved aside (%3); defaults are used, and it is not written over</source>
        <translation>設定ファイル %1 は%2ため、別の名前に移そうとしましたが移せません（%3）。既定の設定を使い、このファイルは上書きしません</translation>
    </message>
    <message>
        <source>the settings file %1 %2; it was moved to %3, and a new one is written from the defaults at the next save</source>
        <translation>設定ファイル %1 は%2ため、%3 に移しました。次に保存するときに既定の設定から新しいファイルを書きます</translation>
    </message>
    <message>
        <source>the settings file %1 has lines that are not settings, and it cannot be copied aside (%2); its settings are used, and it is not written over</source>
        <translation>設定ファイル %1 に設定でない行がありますが、別の名前にコピーできません（%2）。ファイルの設定を使い、このファイルは上書きしません</translation>
    </message>
    <message>
        <source>the settings file %1 has lines that are not settings; they are left out, and the next save drops them (the file as it is now is kept in %2)</source>
        <translation>設定ファイル %1 に設定でない行があります。それらの行は使わず、次の保存で消えます（今のファイルは %2 に残してあります）</translation>
    </message>
    <message>
        <source>is %1</source>
        <translation>%1である</translation>
    </message>
    <message>
        <source>holds %1 bytes, far more than settings do</source>
        <translation>%1 バイトもあり、設定にしては大きすぎる</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be read (%2); defaults are used, and it is not written over</source>
        <translation>設定ファイル %1 を読めません（%2）。既定の設定を使い、このファイルは上書きしません</translation>
    </message>
    <message>
        <source>does not read as settings</source>
        <translation>設定として読めない</translation>
    </message>
    <message>
        <source>the settings are saved to %1 again</source>
        <translation>設定をまた %1 に保存できるようになりました</translation>
    </message>
    <message>
        <source>the settings could not be saved to %1 (%2); %3, and the game goes on with the new values until it ends</source>
        <translation>設定を %1 に保存できませんでした（%2）。%3。ゲームは終了するまで新しい値で続けます</translation>
    </message>
    <message>
        <source>the file keeps what it held before</source>
        <translation>ファイルには前の内容が残っています</translation>
    </message>
    <message>
        <source>nothing is stored yet</source>
        <translation>まだ何も保存されていません</translation>
    </message>
    <message>
        <source>its folder %1 cannot be made</source>
        <translation>フォルダー %1 を作れません</translation>
    </message>
    <message>
        <source>its folder %1 is not writable</source>
        <translation>フォルダー %1 に書き込めません</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>ファイルが読み取り専用です</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>the new file could not be written</source>
        <translation>新しいファイルを書けませんでした</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is larger than any the game writes</source>
        <translation>ゲームが書くファイルにしては大きすぎます</translation>
    </message>
</context>
<context>
    <name>storyfile</name>
    <message>
        <source>folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>FIFO</source>
        <translation>FIFO</translation>
    </message>
    <message>
        <source>character device</source>
        <translation>キャラクターデバイス</translation>
    </message>
    <message>
        <source>block device</source>
        <translation>ブロックデバイス</translation>
    </message>
    <message>
        <source>socket</source>
        <translation>ソケット</translation>
    </message>
    <message>
        <source>special file</source>
        <translation>特殊ファイル</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>it leads out of the story folder</source>
        <translation>物語のフォルダーの外を指しています</translation>
    </message>
    <message>
        <source>it leads out of the story folder, to %1</source>
        <translation>物語のフォルダーの外（%1）を指しています</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>ファイルを読めません（%1）</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>ファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>it is a %1, not a regular file</source>
        <translation>通常のファイルではなく%1です</translation>
    </message>
    <message>
        <source>it changed while it was opened</source>
        <translation>開いている間に別のものに変わりました</translation>
    </message>
</context>
<context>
    <name>toolkit</name>
    <message>
        <source>the font %1 is not installed (package fonts-ipafont-gothic); Japanese text may not fit its cells</source>
        <translation>フォント %1 がインストールされていません（パッケージ fonts-ipafont-gothic）。日本語の文字がマスに収まらないことがあります</translation>
    </message>
</context>
</TS>
