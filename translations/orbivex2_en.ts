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
</context>
</TS>
