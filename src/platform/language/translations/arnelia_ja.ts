<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>check</name>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, about %3 to read at the default speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n message(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>message line %1 holds &quot;%2&quot;: a name of more than %3 cells there runs the line past the %4 cells that show (the name box shows names of up to %5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>message line %1 holds &quot;%2&quot; %3 times: a name of more than %4 cells there runs the line past the %5 cells that show (the name box shows names of up to %6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>roster item %1 repeats character %2 of item %3; figures are drawn from item %3, so this item is never drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>roster item %1, character %2, is never drawn: no figure line names it while this roster is in force</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the chapter script is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the chapter script cannot be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the chapter script is empty (the chapter ends at once)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the chapter script is UTF-8 text; the game reads scripts as CP932 (Shift-JIS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: arnelia-check [--format FORMAT] DIR   (arnelia-check --help tells more)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n note(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos; (plain or json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no data folder given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one data folder at a time, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line does nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; without a message (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>command &quot;%1&quot; (%2) without an argument (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>command &quot;%1&quot; (%2) takes no argument; &quot;%3&quot; is ignored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line holds a line feed without a carriage return; the game reads on to the next carriage return as one line (line ends must be CR LF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line holds bytes that are not CP932 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty line (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line of blanks only (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>event picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>figure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game goes on at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is outside 16 bits, -32768 to 32767 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>event picture -32768 has no counterpart 32768 in 16 bits (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>figure -32768 cannot be mirrored: 32768 does not fit 16 bits (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game pauses %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pause of %1 seconds is outside 1 to %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sound line without a file name (the default sound plays instead)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sound snd/%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sound snd/%1 is waited for and plays %2 s: the story stands still until it ends (&quot;2,&quot; lets the story go on meanwhile)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>figure %1 comes before any roster line (the slot shows the background only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>figure %1 is not in the roster loaded by %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>figure %1 comes before this chapter&apos;s roster line: it shows only after %2 in the same game window; started from the chapter select, the slot shows the background only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the slot shows character %1, left by an older roster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the slot shows the background only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; without a message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>speaker position %1 is not 0 to 3 (no balloon shows)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>speaker position &quot;%1&quot; is not a digit 0 to 3 (no balloon shows)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>message &quot;%1&quot; has no speaker name or text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>message line %1 is %2 cells wide; only %3 show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>message has %1 text lines; only %2 show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>message is drawn over the message of line %1 (nothing clears the window between them)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>roster of %1 items; only %2 fit (items %3 to %1 are not loaded)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>roster item %1 &quot;%2&quot; is not a character number (it shows no figure)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>character %1 (roster item %2): picture %3 %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game does not show it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>does not decode as a picture (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the default sound plays instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>does not decode as a wave file (%1; the default sound plays instead)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a name inside the data folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a folder, not a picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not in the folder snd (the line plays nothing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is missing; snd/%1 exists, without the blanks around the name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is missing (the default sound plays instead)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unused picture: no line shows background %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unused picture: no line shows event picture %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unused picture: no roster line loads character %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unused picture: background %1 is read from %2, which the game finds first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unused picture: event picture %1 is read from %2, which the game finds first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unused picture: the picture of character %1 is read from %2, which the game finds first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unused picture: no line can show it, as pictures are read from img itself, not from folders in it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unused picture: no line can show it under the picture naming rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unused sound: no sound line plays it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>diagnostics</name>
    <message>
        <source>%1 line %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dialogs</name>
    <message>
        <source>settings dialog: %1 %2 has no button; showing %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds before the next message in automatic advance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>settings dialog: %1 %2 lies outside %3 to %4; showing %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Katakana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hiragana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue from where you left off?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>effects</name>
    <message>
        <source>a bitmap picture without pixels was not drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an icon picture without an icon was not drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colour %1 cannot be translated; using %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a %1 x %2 effect region is too large; it is left as it is</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>it names a drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is an absolute network path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it climbs out with &quot;..&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the data file name &quot;%1&quot; is not used: %2, and story data stays inside the program folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>picture %1%2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>picture %1%2 not shown: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line is longer than %1; only its first %1 are read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the script is larger than %1; it is read to here and no further</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>menus</name>
    <message>
        <source>Chapter select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pad</name>
    <message>
        <source>this is not a controller mapping SDL takes (%1); the line is left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the controller mapping file cannot be read (%1); SDL&apos;s own mappings are used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the controller mapping file is larger than 16 MiB and is not read; SDL&apos;s own mappings are used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not beside the program nor installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>game controllers cannot be used (%1); the keyboard and the mouse work as ever</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game controller &quot;%1&quot; (%2) has no mapping and is not used; a mapping line for it in %3 makes it work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pictures</name>
    <message>
        <source>the file ends inside its BMP header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an OS/2 BMP with Huffman compression, which Windows does not show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an OS/2 BMP with RLE24 compression, which Windows does not show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a BMP that holds %1 data, which Windows shows only on printers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a BMP with compression %1, which is no kind Windows knows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a BMP of 2 bits a pixel, which Windows does not show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a BMP of %1 bits a pixel, which is no BMP depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RLE8 data with %1 bits a pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RLE4 data with %1 bits a pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bit-field masks with %1 bits a pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the BMP says it is %1 × %2 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture is %1 × %2 pixels, more than the game holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a BMP header of %1 bytes, which is no kind Windows knows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file ends before its BMP header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show in its first palette colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file ends before its first pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is cut short: its %1 data ends before the last row; the rest shows in its first palette colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is cut short: %1 bytes of its pixel rows are missing and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the icon directory gives it no bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds more icon sizes than the game keeps; the last %1 are left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has an icon entry %1 that %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>icon entry %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the icon file holds no icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photoshop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIMP XCF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DirectDraw surface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RIFF WAVE sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVI video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mac icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OS/2 bitmap array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLAC sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3 sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZIP archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is cut short: its %1 data ends before the last pixel; the rest shows blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a picture format that can be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds %1 data; the game shows %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is %1 MB, more than the %2 MB any picture the game holds needs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG data cannot be decoded (%1%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is cut short: its PNG data ends before the last row; the rest shows black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 data cannot be decoded (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>program</name>
    <message>
        <source>--scale takes a whole factor 1 to 4 or auto, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--chapter takes a chapter 0 (the prologue) to 5 (the epilogue), not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--line takes a line number from 1, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scale the windows by a whole FACTOR 1 to 4, or auto (the default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open the game window at chapter N (0 the prologue to 5 the epilogue), storing nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with --chapter: start at message line L of its script, the scene built as it stands there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reopen the chapter at the same message when its script is saved (F5 by hand)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>speak the story and the menus aloud (self-voicing; the V key switches it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: arnelia [OPTION]... [STORY_FOLDER]
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays the story in STORY_FOLDER, the folder that holds its dat, img and snd
folders (names in any case), or else the first story found: beside the
program, in the installed data folder, then in $XDG_DATA_DIRS/arnelia.

Options:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Progress and options of the story found without a folder given are kept in
$XDG_CONFIG_HOME/arnelia/arnelia.ini (~/.config when unset); every other
story folder keeps its own file in $XDG_CONFIG_HOME/arnelia/stories/.

Exit status: 0 when the game ends from its menu, 2 on bad usage or when no
story is found.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;arnelia --help&apos; for more information.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one story folder at a time, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the story folder given is an empty name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--line needs --chapter: the line of which chapter?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no story found: none of %1 holds dat/f00; give the story folder, as in &apos;arnelia STORY_FOLDER&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the story folder %1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a folder; give the folder that holds dat, img and snd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no story: it has no dat/f00 (the prologue&apos;s script)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>raster</name>
    <message>
        <source>a %1 x %2 bitmap is too large; an empty one is used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no memory for a %1 x %2 bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CreateBitmap makes only monochrome bitmaps, not %1 plane(s) of %2 bit(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes uncompressed 24-bit rows of one plane, not %2 x %3, %4 bits, compression %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a %1 x %2 DIB section is too large or empty; none is made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an icon of %1 x %2 is too large; drawn at %3 x %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>scenario</name>
    <message>
        <source>not a path in the data folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the chapter script is empty; the chapter ends at once: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the chapter script cannot be opened (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scenario file cannot be opened.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an advance came while lines were running; ignored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no script is open; nothing to advance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the message the chapter was left at is no longer in its script; the chapter starts from its beginning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is &quot;%2&quot;, not 0 or 1; the game window opens in a window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scene. A click opens the settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sound &quot;%1&quot; is not in the folder snd; not played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sound&apos;s name has characters without a CP932 form: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the chapter script %1 is gone; the game goes on with the lines it has</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the script of chapter %1 (%2) cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 of %2 is not a message (&quot;8&quot; or &quot;9&quot;): %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has %2 lines; there is no line %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>script</name>
    <message>
        <source>&quot;%1&quot;: &quot;%2&quot; is not a number from -32768 to 32767; line skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2 has no positive counterpart in 16 bits; line skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pause &quot;%1&quot; is not a 16-bit number; going on at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sound, waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>event picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left figure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>centre figure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right figure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>message, waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black-out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>roster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>first hero&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chapter title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hide chapter title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>second hero&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>command &quot;%1&quot; (%2) has no argument; line skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a pause of %1 s is no pause; going on at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a pause of %1 s is longer than %2 s; pausing %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message_timer %1 gives no interval; advancing after %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message_timer %1 is longer than %2 s; advancing after %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name is cut to %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only the first %1 of its %2 lines are typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) cut to %1 characters</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>message &quot;%1...&quot; (%2 characters): %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no speaker position 0-9 at its start, shown without a balloon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no speaker name or text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>message &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2 characters listed, only the first %3 are loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;: item %2 &quot;%3&quot; is not a character number; it shows nothing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sound</name>
    <message>
        <source>the sound module could not be loaded (%1); sounds play silently</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sound device went away; sounds play silently until it can be opened again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sound device is open again; sounds play aloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no sound device could be opened (%1); sounds play silently until one can be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sound %1 not played: %2; playing the default sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name leaves the program folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sound module is missing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sounddecode</name>
    <message>
        <source>its format chunk is cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its format names no channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds %1-bit PCM samples, which no player reads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no format chunk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no data chunk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sound data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its samples cannot be decoded (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a RIFF WAVE file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it names %1 channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a rate of %1 Hz is not a sound rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it plays longer than %1 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no whole sample frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is too large for a sound</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>speech</name>
    <message>
        <source>%1 is not beside the program nor installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; the game goes on without speaking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the speech module could not be loaded (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no speech server could be reached (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the speech server went away (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no speech server answered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the speech server does not take the language ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the speech server did not take the text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>stage</name>
    <message>
        <source>Messages so far</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>state</name>
    <message>
        <source>stored %1 &quot;%2&quot; is not a number from %3 to %4; using %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stored %1 %2 lies outside %3 to %4; using %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stored %1 &quot;%2&quot; is not a number; using %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file of read messages %1 cannot be used (%2); every message counts as unread, and the file is written afresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it does not begin as the game writes it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 is not a mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file of read messages %1 could not be saved (%2); the messages read since are kept for this run only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the reading place %1 cannot be used (%2); the chapter starts from its beginning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it does not name a chapter and a line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the reading place %1 could not be saved (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>something other than a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files are put aside beside it already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings reader could not open it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings file %1 %2, and it cannot be moved aside (%3); defaults are used, and it is not written over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings file %1 %2; it was moved to %3, and a new one is written from the defaults at the next save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings file %1 has lines that are not settings, and it cannot be copied aside (%2); its settings are used, and it is not written over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings file %1 has lines that are not settings; they are left out, and the next save drops them (the file as it is now is kept in %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds %1 bytes, far more than settings do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings file %1 cannot be read (%2); defaults are used, and it is not written over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>does not read as settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings are saved to %1 again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings could not be saved to %1 (%2); %3, and the game goes on with the new values until it ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file keeps what it held before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing is stored yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder %1 cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder %1 is not writable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the new file could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than any the game writes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>storyfile</name>
    <message>
        <source>folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FIFO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>character device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>block device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>special file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it leads out of the story folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it leads out of the story folder, to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a %1, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it changed while it was opened</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>toolkit</name>
    <message>
        <source>the font %1 is not installed (package fonts-ipafont-gothic); Japanese text may not fit its cells</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
