<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CommandLine</name>
    <message>
        <source>print this help and exit</source>
        <translation>показать эту справку и выйти</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>показать версию и выйти</translation>
    </message>
    <message>
        <source>the language of the texts</source>
        <translation>язык текстов программы</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>лишний аргумент %1</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>параметру %1 нужно значение</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>параметр %1 не принимает значения</translation>
    </message>
    <message>
        <source>option %1 needs a value (%2)</source>
        <translation>параметру %1 нужно значение (%2)</translation>
    </message>
    <message>
        <source>invalid value %1 for option %2 (one of: %3)</source>
        <translation>недопустимое значение %1 параметра %2 (допустимы: %3)</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Orbivex - 2 developers
MIT License: free to use, copy, change and share, without warranty.
</source>
        <translation>Copyright (c) 2026 Разработчики Orbivex - 2
Лицензия MIT: программу можно свободно использовать, копировать, изменять
и распространять; гарантий нет.
</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...
</source>
        <translation>Использование: %1 [ПАРАМЕТР]...
</translation>
    </message>
    <message>
        <source>Build a model planetary system of one sun and up to 50 planets, change the
bodies while it is paused, and watch the planets circle the sun in
accelerated time.
</source>
        <translation>Постройте модель планетной системы из солнца и не более чем 50 планет, меняйте
её тела, пока модель стоит на паузе, и смотрите, как планеты обращаются
вокруг солнца в ускоренном времени.
</translation>
    </message>
    <message>
        <source>Options:
</source>
        <translation>Параметры:
</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform NAME, -display NAME and -style NAME, are
passed on to Qt.
</source>
        <translation>Собственные параметры Qt, такие как -platform ИМЯ, -display ИМЯ и -style ИМЯ,
передаются Qt.
</translation>
    </message>
    <message>
        <source>Language:
  Without --language the program shows its texts in the language last chosen
  in its help window, or else in the language of the locale (LANGUAGE, LC_ALL,
  LC_MESSAGES, LANG) when it has a translation for it. &quot;source&quot; shows them as
  they are written in the program, partly English and partly Russian.
</source>
        <translation>Язык:
  Без --language программа показывает тексты на языке, выбранном последним
  в её окне помощи, а если он не выбран, то на языке локали (LANGUAGE, LC_ALL,
  LC_MESSAGES, LANG), когда для него есть перевод. &quot;source&quot; показывает тексты
  так, как они написаны в программе: частью по-английски, частью по-русски.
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
        <translation>Сохранённые системы:
  Окна сохранения и загрузки открываются в папке Saved рядом с картинками
  программы (share/orbivex2/Saved после установки). Если в эту папку нельзя
  писать, как при установке для всей системы, они открываются в вашей папке
  ~/.local/share/Orbivex - 2/Saved ($XDG_DATA_HOME/Orbivex - 2/Saved, если
  задана XDG_DATA_HOME), которая создаётся при первом обращении и получает
  копии систем-примеров.

Страница руководства, man orbivex2, описывает файлы систем.
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Запустите &apos;%1 --help&apos;, чтобы узнать больше.
</translation>
    </message>
</context>
<context>
    <name>DiskOptionsWindow</name>
    <message>
        <source>New</source>
        <translation>Новая</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помощь</translation>
    </message>
    <message>
        <source>Planet system</source>
        <translation>Планетная система</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>ИМЯ</translation>
    </message>
    <message>
        <source>ORBIT</source>
        <translation>ОРБИТА</translation>
    </message>
    <message>
        <source>YEAR</source>
        <translation>ГОД</translation>
    </message>
    <message>
        <source>MASS</source>
        <translation>МАССА</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>СКОРОСТЬ</translation>
    </message>
    <message>
        <source>RADIUS</source>
        <translation>РАДИУС</translation>
    </message>
    <message>
        <source>Billions</source>
        <translation>Миллиарды</translation>
    </message>
    <message>
        <source>Millions</source>
        <translation>Миллионы</translation>
    </message>
    <message>
        <source>Thousands</source>
        <translation>Тысячи</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Годы</translation>
    </message>
    <message>
        <source>Thousandths</source>
        <translation>Тысячные</translation>
    </message>
    <message>
        <source>years elapsed</source>
        <translation>прошло лет</translation>
    </message>
    <message>
        <source>Proportions</source>
        <translation>Пропорции</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Planet type</source>
        <translation>Тип планеты</translation>
    </message>
</context>
<context>
    <name>ProportionsWindow</name>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Radiuses</source>
        <translation>Радиусы</translation>
    </message>
    <message>
        <source>Orbits</source>
        <translation>Орбиты</translation>
    </message>
    <message>
        <source>Pl. Angle</source>
        <translation>Угол планеты</translation>
    </message>
    <message>
        <source>per tick</source>
        <translation>за один такт</translation>
    </message>
    <message>
        <source>planet size</source>
        <translation>размер планет</translation>
    </message>
    <message>
        <source>visible range</source>
        <translation>видимая область</translation>
    </message>
    <message>
        <source>active planet</source>
        <translation>активная планета</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>a planetary system of your own</source>
        <translation>своя планетная система</translation>
    </message>
    <message>
        <source>click to continue</source>
        <translation>щёлкните, чтобы продолжить</translation>
    </message>
    <message>
        <source>How to use Orbivex - 2</source>
        <translation>Как работать с Orbivex - 2</translation>
    </message>
    <message>
        <source>◀ ▶ select the sun or a planet; ▶ after the last adds a new one</source>
        <translation>◀ ▶ выбор солнца или планеты; ▶ после последней создаёт новую</translation>
    </message>
    <message>
        <source>hold ◀ ▶ to change the mass, speed or radius</source>
        <translation>держите ◀ ▶, чтобы менять массу, скорость или радиус</translation>
    </message>
    <message>
        <source>change the planet&apos;s type (its look)</source>
        <translation>смена типа планеты (её вида)</translation>
    </message>
    <message>
        <source>click the name and type to rename the planet</source>
        <translation>щёлкните по имени и наберите новое имя планеты</translation>
    </message>
    <message>
        <source>Proportions: time per tick, planet size, range, angle</source>
        <translation>Пропорции: время за такт, размер планет, область, угол</translation>
    </message>
    <message>
        <source>start or pause the planets</source>
        <translation>запуск и остановка движения планет</translation>
    </message>
    <message>
        <source>new system, save, load, help</source>
        <translation>новая система, сохранение, загрузка, помощь</translation>
    </message>
    <message>
        <source>quit the program</source>
        <translation>выход из программы</translation>
    </message>
    <message>
        <source>simulated time in years, digit group by group</source>
        <translation>прошедшее в модели время в годах, по разрядам</translation>
    </message>
    <message>
        <source>Edit planets while paused — click to start</source>
        <translation>Планеты меняются на паузе — щёлкните, чтобы начать</translation>
    </message>
</context>
</TS>
