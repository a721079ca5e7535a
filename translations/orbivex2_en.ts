<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CommandLine</name>
    <message>
        <source>print this help and exit</source>
        <translation>print this help and exit</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>print the version and exit</translation>
    </message>
    <message>
        <source>the language of the texts</source>
        <translation>the language of the texts</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unexpected argument %1</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>option %1 needs a value</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>option %1 takes no value</translation>
    </message>
    <message>
        <source>option %1 needs a value (%2)</source>
        <translation>option %1 needs a value (%2)</translation>
    </message>
    <message>
        <source>invalid value %1 for option %2 (one of: %3)</source>
        <translation>invalid value %1 for option %2 (one of: %3)</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Orbivex - 2 developers
MIT License: free to use, copy, change and share, without warranty.
</source>
        <translation>Copyright (c) 2026 The Orbivex - 2 developers
MIT License: free to use, copy, change and share, without warranty.
</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...
</source>
        <translation>Usage: %1 [OPTION]...
</translation>
    </message>
    <message>
        <source>Build a model planetary system of one sun and up to 50 planets, change the
bodies while it is paused, and watch the planets circle the sun in
accelerated time.
</source>
        <translation>Build a model planetary system of one sun and up to 50 planets, change the
bodies while it is paused, and watch the planets circle the sun in
accelerated time.
</translation>
    </message>
    <message>
        <source>Options:
</source>
        <translation>Options:
</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform NAME, -display NAME and -style NAME, are
passed on to Qt.
</source>
        <translation>Qt&apos;s own options, such as -platform NAME, -display NAME and -style NAME, are
passed on to Qt.
</translation>
    </message>
    <message>
        <source>Language:
  Without --language the program shows its texts in the language last chosen
  in its help window, or else in the language of the locale (LANGUAGE, LC_ALL,
  LC_MESSAGES, LANG) when it has a translation for it. &quot;source&quot; shows them as
  they are written in the program, partly English and partly Russian.
</source>
        <translation>Language:
  Without --language the program shows its texts in the language last chosen
  in its help window, or else in the language of the locale (LANGUAGE, LC_ALL,
  LC_MESSAGES, LANG) when it has a translation for it. &quot;source&quot; shows them as
  they are written in the program, partly English and partly Russian.
</translation>
    </message>
    <message>
        <source>Saved systems:
  The Save and Load dialogs open in the Saved folder beside the program&apos;s
  pictures (share/orbivex2/Saved when installed). When that folder cannot be
  written to, as in a system-wide installation, they open in your own folder
  ~/.local/share/Orbivex - 2/Saved ($XDG_DATA_HOME/Orbivex - 2/Saved when
  XDG_DATA_HOME is set), made on first use with copies of the example systems.

The manual page, man orbivex2, describes the system files.
</source>
        <translation>Saved systems:
  The Save and Load dialogs open in the Saved folder beside the program&apos;s
  pictures (share/orbivex2/Saved when installed). When that folder cannot be
  written to, as in a system-wide installation, they open in your own folder
  ~/.local/share/Orbivex - 2/Saved ($XDG_DATA_HOME/Orbivex - 2/Saved when
  XDG_DATA_HOME is set), made on first use with copies of the example systems.

The manual page, man orbivex2, describes the system files.
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Try &apos;%1 --help&apos; for more information.
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Unknown error</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>
The folder does not exist. Check the name.</source>
        <translation>
The folder does not exist. Check the name.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>&quot;%1&quot; already exists.
Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>DiskOptionsWindow</name>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Planet system</source>
        <translation>Planet system</translation>
    </message>
    <message>
        <source>New system</source>
        <translation>New system</translation>
    </message>
    <message>
        <source>Save system</source>
        <translation>Save system</translation>
    </message>
    <message>
        <source>Load system</source>
        <translation>Load system</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Disk options</source>
        <translation>Disk options</translation>
    </message>
    <message>
        <source>Планетарные системы (Orbivex - 2)|*.orv</source>
        <translation>Planet systems (Orbivex - 2)|*.orv</translation>
    </message>
    <message>
        <source>Планетарные системы (Orbivex-2)|*.orv</source>
        <translation>Planet systems (Orbivex-2)|*.orv</translation>
    </message>
    <message>
        <source>Do you really want to create new planet system?</source>
        <translation>Do you really want to create a new planet system?</translation>
    </message>
    <message>
        <source>A new, empty system (asks first)</source>
        <translation>A new, empty system (asks first)</translation>
    </message>
    <message>
        <source>Save the system to a file</source>
        <translation>Save the system to a file</translation>
    </message>
    <message>
        <source>Load a system from a file</source>
        <translation>Load a system from a file</translation>
    </message>
    <message>
        <source>Help, notes on the program and the solar system&apos;s planets</source>
        <translation>Help, notes on the program and the solar system&apos;s planets</translation>
    </message>
    <message>
        <source>Back to the main window</source>
        <translation>Back to the main window</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Invalid clip: %1</source>
        <translation>Invalid clip: %1</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Cannot open file %1</translation>
    </message>
    <message>
        <source>The clip %1 is damaged</source>
        <translation>The clip %1 is damaged</translation>
    </message>
    <message>
        <source>The picture %1 is damaged</source>
        <translation>The picture %1 is damaged</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>I/O error %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Invalid filename</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>File access denied</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disk full</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 is not a file</translation>
    </message>
    <message>
        <source>%1 is too large to read (%2 bytes; at most %3)</source>
        <translation>%1 is too large to read (%2 bytes; at most %3)</translation>
    </message>
    <message>
        <source>The text %1 holds the character &apos;%2&apos;, which code page 1251 has no place for</source>
        <translation>The text %1 holds the character &apos;%2&apos;, which code page 1251 has no place for</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Солнце</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Меркурий</source>
        <translation>Mercury</translation>
    </message>
    <message>
        <source>Венера</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Земля</source>
        <translation>Earth</translation>
    </message>
    <message>
        <source>Марс</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Юпитер</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>Сатурн</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <source>Уран</source>
        <translation>Uranus</translation>
    </message>
    <message>
        <source>Нептун</source>
        <translation>Neptune</translation>
    </message>
    <message>
        <source>Плутон</source>
        <translation>Pluto</translation>
    </message>
    <message>
        <source>год</source>
        <translation>year</translation>
    </message>
    <message>
        <source>года</source>
        <translation>years</translation>
    </message>
    <message>
        <source>Орбита -- %1*10E6 км</source>
        <translation>Orbit -- %1*10E6 km</translation>
    </message>
    <message>
        <source>Год -- %1 %2</source>
        <translation>Year -- %1 %2</translation>
    </message>
    <message>
        <source>Радиус -- %1 км</source>
        <translation>Radius -- %1 km</translation>
    </message>
    <message>
        <source>Масса -- %1*10E24 кг</source>
        <translation>Mass -- %1*10E24 kg</translation>
    </message>
    <message>
        <source>Скорость -- %1 км/с</source>
        <translation>Speed -- %1 km/s</translation>
    </message>
    <message>
        <source>Тип -- Планета</source>
        <translation>Type -- Planet</translation>
    </message>
    <message>
        <source>Масса -- %1*10E30 кг</source>
        <translation>Mass -- %1*10E30 kg</translation>
    </message>
    <message>
        <source>Тип -- Звезда</source>
        <translation>Type -- Star</translation>
    </message>
    <message>
        <source>Об авторе:</source>
        <translation>About:</translation>
    </message>
    <message>
        <source>Помощь:</source>
        <translation>Help:</translation>
    </message>
    <message>
        <source>Свойства планет сол. системы:</source>
        <translation>The solar system&apos;s planets:</translation>
    </message>
    <message>
        <source>«Orbivex - 2» — программа для моделирования планетных систем, написанная на языке C++ с библиотекой Qt.</source>
        <translation>“Orbivex - 2” is a program for modelling planetary systems, written in C++ with the Qt library.</translation>
    </message>
    <message>
        <source>Все её картинки и видеоролики нарисованы не вручную: их рисует собственная программа-генератор, которая собирается вместе с ней.</source>
        <translation>None of its pictures and clips is drawn by hand: a generator program of its own, built along with it, draws them.</translation>
    </message>
    <message>
        <source>Следите за новыми программами нашей команды!</source>
        <translation>Watch out for our team&apos;s new programs!</translation>
    </message>
    <message>
        <source>Эта программа позволяет построить модель планетной системы и наблюдать за движением её планет в ускоренном времени. На первый взгляд она кажется сложной, но на самом деле это не так.</source>
        <translation>This program lets you build a model of a planetary system and watch its planets move in accelerated time. At first sight it looks complicated, but it really is not.</translation>
    </message>
    <message>
        <source>ГЛАВНОЕ ОКНО.</source>
        <translation>THE MAIN WINDOW.</translation>
    </message>
    <message>
        <source>Существующие планеты делаются активными, то есть доступными для изменений, кнопками группы «Properties» панели «Name». Чтобы дать активной планете новое имя, щёлкните по её старому имени и наберите новое. Чтобы создать новую планету, выберите последнюю созданную планету и нажмите кнопку выбора следующей планеты ещё раз.</source>
        <translation>The arrows beside “Name” in the “Properties” group make a planet active, that is, open to changes. To give the active planet a new name, click its old name and type the new one. To create a new planet, select the last planet created and press the next-planet arrow once more.</translation>
    </message>
    <message>
        <source>Свойства планеты определяют её место, вид и движение. В группе «Properties» можно изменять «Mass» (массу, в кг), «Speed» (скорость, в км/с), «Radius» (радиус, в км) и «Planet type» (тип планеты, от которого зависит её вид), но не зависящие от них «Orbit» (расстояние от солнца, в км) и «Year» (период обращения, в земных годах). Чтобы изменить свойство, нажмите кнопку его изменения и держите её, пока значение не станет нужным. Свойства меняются, пока модель стоит на паузе.</source>
        <translation>A planet&apos;s properties decide its place, its look and its motion. In the “Properties” group you can change “Mass” (in kg), “Speed” (in km/s), “Radius” (in km) and “Planet type” (which decides its look), but not “Orbit” (the distance from the sun, in km) or “Year” (the time of one circle, in Earth years), which follow from them. To change a property, press its arrow and hold it down until the value is what you want. Properties change while the model is paused.</translation>
    </message>
    <message>
        <source>Группа «Time» показывает время, разбитое на разряды: «Миллиарды», «Миллионы», «Тысячи», «Годы» и «Тысячные». Группа «Options» открывает окна «Proportions» и «Disk options», включает и выключает паузу и завершает работу программы.</source>
        <translation>The “Time” group shows the time elapsed, split into “Billions”, “Millions”, “Thousands”, “Years” and “Thousandths”. The “Options” group opens the “Proportions” and “Disk options” windows, sets the model running and pauses it, and ends the program.</translation>
    </message>
    <message>
        <source>ОКНО ПРОПОРЦИЙ.</source>
        <translation>THE PROPORTIONS WINDOW.</translation>
    </message>
    <message>
        <source>Здесь меняются пропорции модели: группа «Time» задаёт скорость, с которой идёт время, группа «Orbits» - размер видимой части пространства, группа «Radiuses» - масштаб, в котором нарисованы все планеты, кроме солнца, группа «Angle» - угол поворота активной планеты.</source>
        <translation>Here you change the model&apos;s proportions: the “Time” group sets how fast time runs, the “Orbits” group how much of space is visible, the “Radiuses” group the scale in which every planet but the sun is drawn, and the “Pl. Angle” group the active planet&apos;s place on its orbit.</translation>
    </message>
    <message>
        <source>ОКНО ОПЦИЙ.</source>
        <translation>THE DISK OPTIONS WINDOW.</translation>
    </message>
    <message>
        <source>Здесь можно создать новую систему, сохранить систему в файл, загрузить её из файла или открыть это окно помощи.</source>
        <translation>Here you can create a new system, save the system to a file, load one from a file, or open this help window.</translation>
    </message>
    <message>
        <source>Вы можете, например, смоделировать нашу Солнечную систему и посмотреть, как она работает. Для этого ниже приведены свойства всех её планет, а готовая модель лежит в папке «Saved» в файле «Solar system.orv».</source>
        <translation>You can, for example, model our own solar system and watch how it works. The properties of all its planets are given below, and a ready model lies in the “Saved” folder, in the file “Solar system.orv”.</translation>
    </message>
    <message>
        <source>2000.345 года (5 мая 2000) - дата парада планет.</source>
        <translation>Year 2000.345 (5 May 2000) - the date of a planetary alignment.</translation>
    </message>
    <message>
        <source>Эта дата нужна, чтобы вычислять положение планет во времени относительно неё.</source>
        <translation>The planets&apos; places at other times are reckoned from this date.</translation>
    </message>
    <message>
        <source>Окно помоши/об авторе.</source>
        <translation>Help and about.</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Properties of the solar system&apos;s planets</source>
        <translation>Properties of the solar system&apos;s planets</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>The language of the program&apos;s texts from its next start</source>
        <translation>The language of the program&apos;s texts from its next start</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>As written</source>
        <translation>As written</translation>
    </message>
    <message>
        <source>Close the help (Esc)</source>
        <translation>Close the help (Esc)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>ORBIT</source>
        <translation>ORBIT</translation>
    </message>
    <message>
        <source>YEAR</source>
        <translation>YEAR</translation>
    </message>
    <message>
        <source>MASS</source>
        <translation>MASS</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>SPEED</translation>
    </message>
    <message>
        <source>RADIUS</source>
        <translation>RADIUS</translation>
    </message>
    <message>
        <source>Billions</source>
        <translation>Billions</translation>
    </message>
    <message>
        <source>Millions</source>
        <translation>Millions</translation>
    </message>
    <message>
        <source>Thousands</source>
        <translation>Thousands</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Years</translation>
    </message>
    <message>
        <source>Thousandths</source>
        <translation>Thousandths</translation>
    </message>
    <message>
        <source>years elapsed</source>
        <translation>years elapsed</translation>
    </message>
    <message>
        <source>Proportions</source>
        <translation>Proportions</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Planet type</source>
        <translation>Planet type</translation>
    </message>
    <message>
        <source>Orbivex - 2.</source>
        <translation>Orbivex - 2.</translation>
    </message>
    <message>
        <source>Panel background</source>
        <translation>Panel background</translation>
    </message>
    <message>
        <source>Planet system</source>
        <translation>Planet system</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Orbit, km</source>
        <translation>Orbit, km</translation>
    </message>
    <message>
        <source>Year, Earth years</source>
        <translation>Year, Earth years</translation>
    </message>
    <message>
        <source>Mass, kg</source>
        <translation>Mass, kg</translation>
    </message>
    <message>
        <source>Speed, km/s</source>
        <translation>Speed, km/s</translation>
    </message>
    <message>
        <source>Radius, km</source>
        <translation>Radius, km</translation>
    </message>
    <message>
        <source>Clock, thousands of millions of years</source>
        <translation>Clock, thousands of millions of years</translation>
    </message>
    <message>
        <source>Clock, millions of years</source>
        <translation>Clock, millions of years</translation>
    </message>
    <message>
        <source>Clock, thousands of years</source>
        <translation>Clock, thousands of years</translation>
    </message>
    <message>
        <source>Clock, years</source>
        <translation>Clock, years</translation>
    </message>
    <message>
        <source>Clock, thousandths of a year</source>
        <translation>Clock, thousandths of a year</translation>
    </message>
    <message>
        <source>Active body</source>
        <translation>Active body</translation>
    </message>
    <message>
        <source>Previous body</source>
        <translation>Previous body</translation>
    </message>
    <message>
        <source>Next body</source>
        <translation>Next body</translation>
    </message>
    <message>
        <source>Mass down</source>
        <translation>Mass down</translation>
    </message>
    <message>
        <source>Mass up</source>
        <translation>Mass up</translation>
    </message>
    <message>
        <source>Speed down</source>
        <translation>Speed down</translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation>Speed up</translation>
    </message>
    <message>
        <source>Radius down</source>
        <translation>Radius down</translation>
    </message>
    <message>
        <source>Radius up</source>
        <translation>Radius up</translation>
    </message>
    <message>
        <source>Orbit down (locked)</source>
        <translation>Orbit down (locked)</translation>
    </message>
    <message>
        <source>Orbit up (locked)</source>
        <translation>Orbit up (locked)</translation>
    </message>
    <message>
        <source>Year down (locked)</source>
        <translation>Year down (locked)</translation>
    </message>
    <message>
        <source>Year up (locked)</source>
        <translation>Year up (locked)</translation>
    </message>
    <message>
        <source>Disk options</source>
        <translation>Disk options</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>Do you really want to quit?</translation>
    </message>
    <message>
        <source>A planet system holds at most %1 planets.</source>
        <translation>A planet system holds at most %1 planets.</translation>
    </message>
    <message>
        <source>Do you want to create new planet?</source>
        <translation>Do you want to create a new planet?</translation>
    </message>
    <message>
        <source>Orbit paths</source>
        <translation>Orbit paths</translation>
    </message>
    <message>
        <source>Name labels</source>
        <translation>Name labels</translation>
    </message>
    <message>
        <source>Marker always visible</source>
        <translation>Marker always visible</translation>
    </message>
    <message>
        <source>Zoom to fit</source>
        <translation>Zoom to fit</translation>
    </message>
    <message>
        <source>Scale to the window</source>
        <translation>Scale to the window</translation>
    </message>
    <message>
        <source>Name of the active body: type to rename it</source>
        <translation>Name of the active body: type to rename it</translation>
    </message>
    <message>
        <source>The sun has no orbit</source>
        <translation>The sun has no orbit</translation>
    </message>
    <message>
        <source>Orbit: %1 from the sun</source>
        <translation>Orbit: %1 from the sun</translation>
    </message>
    <message>
        <source>The sun has no year</source>
        <translation>The sun has no year</translation>
    </message>
    <message>
        <source>Year: %1</source>
        <translation>Year: %1</translation>
    </message>
    <message>
        <source>The sun has no speed</source>
        <translation>The sun has no speed</translation>
    </message>
    <message>
        <source>Speed: %1</source>
        <translation>Speed: %1</translation>
    </message>
    <message>
        <source>Mass: %1</source>
        <translation>Mass: %1</translation>
    </message>
    <message>
        <source>Radius: %1</source>
        <translation>Radius: %1</translation>
    </message>
    <message>
        <source>Time elapsed: %1</source>
        <translation>Time elapsed: %1</translation>
    </message>
    <message>
        <source>Planet type (locked)</source>
        <translation>Planet type (locked)</translation>
    </message>
    <message>
        <source>Previous body (locked)</source>
        <translation>Previous body (locked)</translation>
    </message>
    <message>
        <source>Next body (locked)</source>
        <translation>Next body (locked)</translation>
    </message>
    <message>
        <source>Mass down (locked)</source>
        <translation>Mass down (locked)</translation>
    </message>
    <message>
        <source>Mass up (locked)</source>
        <translation>Mass up (locked)</translation>
    </message>
    <message>
        <source>Speed down (locked)</source>
        <translation>Speed down (locked)</translation>
    </message>
    <message>
        <source>Speed up (locked)</source>
        <translation>Speed up (locked)</translation>
    </message>
    <message>
        <source>Radius down (locked)</source>
        <translation>Radius down (locked)</translation>
    </message>
    <message>
        <source>Radius up (locked)</source>
        <translation>Radius up (locked)</translation>
    </message>
    <message>
        <source>Follows from the speed and the sun&apos;s mass</source>
        <translation>Follows from the speed and the sun&apos;s mass</translation>
    </message>
    <message>
        <source>Give the active planet its next look</source>
        <translation>Give the active planet its next look</translation>
    </message>
    <message>
        <source>%1: hold it down (mouse, Space or Return) to keep changing</source>
        <translation>%1: hold it down (mouse, Space or Return) to keep changing</translation>
    </message>
    <message>
        <source>Next body; after the last one, a new planet</source>
        <translation>Next body; after the last one, a new planet</translation>
    </message>
    <message>
        <source>Show or hide the Proportions window</source>
        <translation>Show or hide the Proportions window</translation>
    </message>
    <message>
        <source>Run or pause the model</source>
        <translation>Run or pause the model</translation>
    </message>
    <message>
        <source>Disk options: new system (Ctrl+N), save (Ctrl+S), load (Ctrl+O), help (F1)</source>
        <translation>Disk options: new system (Ctrl+N), save (Ctrl+S), load (Ctrl+O), help (F1)</translation>
    </message>
    <message>
        <source>Quit the program</source>
        <translation>Quit the program</translation>
    </message>
    <message>
        <source>Run (the model is paused)</source>
        <translation>Run (the model is paused)</translation>
    </message>
    <message>
        <source>Pause (the model is running)</source>
        <translation>Pause (the model is running)</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Floating point overflow</translation>
    </message>
    <message>
        <source>%1 is not a valid integer value</source>
        <translation>%1 is not a valid integer value</translation>
    </message>
    <message>
        <source>%1 is not a valid floating point value</source>
        <translation>%1 is not a valid floating point value</translation>
    </message>
</context>
<context>
    <name>Proportions</name>
    <message>
        <source>%1 лет</source>
        <translation>%1 years</translation>
    </message>
    <message>
        <source>%1 пикселов</source>
        <translation>%1 pixels</translation>
    </message>
    <message>
        <source>%1 км*E6</source>
        <translation>%1 million km</translation>
    </message>
    <message>
        <source>угла нет</source>
        <translation>no angle</translation>
    </message>
    <message>
        <source>угла нету</source>
        <translation>no angle</translation>
    </message>
</context>
<context>
    <name>ProportionsWindow</name>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Radiuses</source>
        <translation>Radiuses</translation>
    </message>
    <message>
        <source>Orbits</source>
        <translation>Orbits</translation>
    </message>
    <message>
        <source>Pl. Angle</source>
        <translation>Pl. Angle</translation>
    </message>
    <message>
        <source>per tick</source>
        <translation>per tick</translation>
    </message>
    <message>
        <source>planet size</source>
        <translation>planet size</translation>
    </message>
    <message>
        <source>visible range</source>
        <translation>visible range</translation>
    </message>
    <message>
        <source>active planet</source>
        <translation>active planet</translation>
    </message>
    <message>
        <source>Proportions</source>
        <translation>Proportions</translation>
    </message>
    <message>
        <source>Planet size preview</source>
        <translation>Planet size preview</translation>
    </message>
    <message>
        <source>Visible range scale</source>
        <translation>Visible range scale</translation>
    </message>
    <message>
        <source>Time per tick</source>
        <translation>Time per tick</translation>
    </message>
    <message>
        <source>Planet size</source>
        <translation>Planet size</translation>
    </message>
    <message>
        <source>Visible range</source>
        <translation>Visible range</translation>
    </message>
    <message>
        <source>Planet angle</source>
        <translation>Planet angle</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Time step down</source>
        <translation>Time step down</translation>
    </message>
    <message>
        <source>Time step up</source>
        <translation>Time step up</translation>
    </message>
    <message>
        <source>Planet size up</source>
        <translation>Planet size up</translation>
    </message>
    <message>
        <source>Planet size down</source>
        <translation>Planet size down</translation>
    </message>
    <message>
        <source>Visible range up</source>
        <translation>Visible range up</translation>
    </message>
    <message>
        <source>Visible range down</source>
        <translation>Visible range down</translation>
    </message>
    <message>
        <source>Angle down</source>
        <translation>Angle down</translation>
    </message>
    <message>
        <source>Angle up</source>
        <translation>Angle up</translation>
    </message>
    <message>
        <source>Time per tick: %1</source>
        <translation>Time per tick: %1</translation>
    </message>
    <message>
        <source>Planet size: %1</source>
        <translation>Planet size: %1</translation>
    </message>
    <message>
        <source>Visible range: %1</source>
        <translation>Visible range: %1</translation>
    </message>
    <message>
        <source>Planet angle: %1</source>
        <translation>Planet angle: %1</translation>
    </message>
    <message>
        <source>The sun has no angle</source>
        <translation>The sun has no angle</translation>
    </message>
    <message>
        <source>Angle down (locked)</source>
        <translation>Angle down (locked)</translation>
    </message>
    <message>
        <source>Angle up (locked)</source>
        <translation>Angle up (locked)</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>a planetary system of your own</source>
        <translation>a planetary system of your own</translation>
    </message>
    <message>
        <source>click to continue</source>
        <translation>click to continue</translation>
    </message>
    <message>
        <source>How to use Orbivex - 2</source>
        <translation>How to use Orbivex - 2</translation>
    </message>
    <message>
        <source>◀ ▶ select the sun or a planet; ▶ after the last adds a new one</source>
        <translation>◀ ▶ select the sun or a planet; ▶ after the last adds a new one</translation>
    </message>
    <message>
        <source>hold ◀ ▶ to change the mass, speed or radius</source>
        <translation>hold ◀ ▶ to change the mass, speed or radius</translation>
    </message>
    <message>
        <source>change the planet&apos;s type (its look)</source>
        <translation>change the planet&apos;s type (its look)</translation>
    </message>
    <message>
        <source>click the name and type to rename the planet</source>
        <translation>click the name and type to rename the planet</translation>
    </message>
    <message>
        <source>Proportions: time per tick, planet size, range, angle</source>
        <translation>Proportions: time per tick, planet size, range, angle</translation>
    </message>
    <message>
        <source>start or pause the planets</source>
        <translation>start or pause the planets</translation>
    </message>
    <message>
        <source>new system, save, load, help</source>
        <translation>new system, save, load, help</translation>
    </message>
    <message>
        <source>quit the program</source>
        <translation>quit the program</translation>
    </message>
    <message>
        <source>simulated time in years, digit group by group</source>
        <translation>simulated time in years, digit group by group</translation>
    </message>
    <message>
        <source>Edit planets while paused — click to start</source>
        <translation>Edit planets while paused — click to start</translation>
    </message>
    <message>
        <source>Splash picture: click to go on</source>
        <translation>Splash picture: click to go on</translation>
    </message>
    <message>
        <source>Click, or press Space, Return or Escape, to go on</source>
        <translation>Click, or press Space, Return or Escape, to go on</translation>
    </message>
</context>
<context>
    <name>SystemFile</name>
    <message>
        <source>is below %1 %2</source>
        <translation>is below %1 %2</translation>
    </message>
    <message>
        <source>lies outside %1 to %2 %3</source>
        <translation>lies outside %1 to %2 %3</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>years</source>
        <translation>years</translation>
    </message>
    <message>
        <source>The time elapsed</source>
        <translation>The time elapsed</translation>
    </message>
    <message>
        <source>The sun&apos;s name</source>
        <translation>The sun&apos;s name</translation>
    </message>
    <message>
        <source>The sun&apos;s radius</source>
        <translation>The sun&apos;s radius</translation>
    </message>
    <message>
        <source>The sun&apos;s mass</source>
        <translation>The sun&apos;s mass</translation>
    </message>
    <message>
        <source>Planet %1&apos;s name</source>
        <translation>Planet %1&apos;s name</translation>
    </message>
    <message>
        <source>Planet %1&apos;s radius</source>
        <translation>Planet %1&apos;s radius</translation>
    </message>
    <message>
        <source>Planet %1&apos;s speed</source>
        <translation>Planet %1&apos;s speed</translation>
    </message>
    <message>
        <source>km/s</source>
        <translation>km/s</translation>
    </message>
    <message>
        <source>Planet %1&apos;s mass</source>
        <translation>Planet %1&apos;s mass</translation>
    </message>
    <message>
        <source>Planet %1&apos;s type</source>
        <translation>Planet %1&apos;s type</translation>
    </message>
    <message>
        <source>Planet %1&apos;s orbit</source>
        <translation>Planet %1&apos;s orbit</translation>
    </message>
    <message>
        <source>Planet %1&apos;s year</source>
        <translation>Planet %1&apos;s year</translation>
    </message>
    <message>
        <source>Planet %1&apos;s angle</source>
        <translation>Planet %1&apos;s angle</translation>
    </message>
    <message>
        <source>radians</source>
        <translation>radians</translation>
    </message>
    <message>
        <source>The active body</source>
        <translation>The active body</translation>
    </message>
    <message>
        <source>The orbit scale</source>
        <translation>The orbit scale</translation>
    </message>
    <message>
        <source>pixels per million km</source>
        <translation>pixels per million km</translation>
    </message>
    <message>
        <source>The radius scale</source>
        <translation>The radius scale</translation>
    </message>
    <message>
        <source>pixels per 1000 km</source>
        <translation>pixels per 1000 km</translation>
    </message>
    <message>
        <source>The time step</source>
        <translation>The time step</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>%1 %2%3 holds the character &apos;%4&apos;, which a system file in code page 1251 cannot hold</source>
        <translation>%1 %2%3 holds the character &apos;%4&apos;, which a system file in code page 1251 cannot hold</translation>
    </message>
    <message>
        <source>The number of planets</source>
        <translation>The number of planets</translation>
    </message>
    <message>
        <source> on line %1</source>
        <translation> on line %1</translation>
    </message>
    <message>
        <source> on line %1 of %2</source>
        <translation> on line %1 of %2</translation>
    </message>
    <message>
        <source>: the file&apos;s lines end in LF alone, where a system file&apos;s end in CR LF</source>
        <translation>: the file&apos;s lines end in LF alone, where a system file&apos;s end in CR LF</translation>
    </message>
    <message>
        <source>: the file is empty</source>
        <translation>: the file is empty</translation>
    </message>
    <message>
        <source>: the file ends at line %1</source>
        <translation>: the file ends at line %1</translation>
    </message>
    <message>
        <source>%1 %2%3 %4</source>
        <translation>%1 %2%3 %4</translation>
    </message>
    <message>
        <source>%1 %2 holds the character &apos;%3&apos;, which a system file in code page 1251 cannot hold</source>
        <translation>%1 %2 holds the character &apos;%3&apos;, which a system file in code page 1251 cannot hold</translation>
    </message>
</context>
<context>
    <name>ValueWords</name>
    <message>
        <source> km</source>
        <translation> km</translation>
    </message>
    <message>
        <source> million km</source>
        <translation> million km</translation>
    </message>
    <message>
        <source> billion km</source>
        <translation> billion km</translation>
    </message>
    <message>
        <source> (under a day)</source>
        <translation> (under a day)</translation>
    </message>
    <message>
        <source> (1 day)</source>
        <translation> (1 day)</translation>
    </message>
    <message numerus="yes">
        <source> (%1 days)</source>
        <translation>
            <numerusform> (%1 day)</numerusform>
            <numerusform> (%1 days)</numerusform>
        </translation>
    </message>
    <message>
        <source> kg</source>
        <translation> kg</translation>
    </message>
    <message>
        <source> km/s</source>
        <translation> km/s</translation>
    </message>
    <message>
        <source> per tick</source>
        <translation> per tick</translation>
    </message>
    <message>
        <source>the whole of space</source>
        <translation>the whole of space</translation>
    </message>
    <message>
        <source>%1 from the sun to the edge of the scene</source>
        <translation>%1 from the sun to the edge of the scene</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1 degrees</translation>
    </message>
    <message>
        <source>1 turn</source>
        <translation>1 turn</translation>
    </message>
    <message numerus="yes">
        <source>%1 turns</source>
        <translation>
            <numerusform>%1 turn</numerusform>
            <numerusform>%1 turns</numerusform>
        </translation>
    </message>
    <message>
        <source> (%1 and %2 degrees)</source>
        <translation> (%1 and %2 degrees)</translation>
    </message>
    <message>
        <source>%1 Earth years</source>
        <comment>a fraction</comment>
        <translation>%1 Earth years</translation>
    </message>
    <message numerus="yes">
        <source>%1 Earth years</source>
        <comment>a whole number</comment>
        <translation>
            <numerusform>%1 Earth year</numerusform>
            <numerusform>%1 Earth years</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 pixels per 1 000 km of radius</source>
        <comment>a fraction</comment>
        <translation>%1 pixels per 1 000 km of radius</translation>
    </message>
    <message numerus="yes">
        <source>%1 pixels per 1 000 km of radius</source>
        <comment>a whole number</comment>
        <translation>
            <numerusform>%1 pixel per 1 000 km of radius</numerusform>
            <numerusform>%1 pixels per 1 000 km of radius</numerusform>
        </translation>
    </message>
</context>
</TS>
