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
    <name>Dialogs</name>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>
The folder does not exist. Check the name.</source>
        <translation>
Такой папки нет. Проверьте имя.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>Файл «%1» уже существует.
Заменить его?</translation>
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
    <message>
        <source>New system</source>
        <translation>Новая система</translation>
    </message>
    <message>
        <source>Save system</source>
        <translation>Сохранить систему</translation>
    </message>
    <message>
        <source>Load system</source>
        <translation>Загрузить систему</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Disk options</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Планетарные системы (Orbivex - 2)|*.orv</source>
        <translation>Планетарные системы (Orbivex - 2)|*.orv</translation>
    </message>
    <message>
        <source>Планетарные системы (Orbivex-2)|*.orv</source>
        <translation>Планетарные системы (Orbivex-2)|*.orv</translation>
    </message>
    <message>
        <source>Do you really want to create new planet system?</source>
        <translation>Создать новую планетную систему?</translation>
    </message>
    <message>
        <source>A new, empty system (asks first)</source>
        <translation>Новая пустая система (после вопроса)</translation>
    </message>
    <message>
        <source>Save the system to a file</source>
        <translation>Сохранить систему в файл</translation>
    </message>
    <message>
        <source>Load a system from a file</source>
        <translation>Загрузить систему из файла</translation>
    </message>
    <message>
        <source>Help, notes on the program and the solar system&apos;s planets</source>
        <translation>Помощь, сведения о программе и о планетах Солнечной системы</translation>
    </message>
    <message>
        <source>Back to the main window</source>
        <translation>Назад, в главное окно</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Invalid clip: %1</source>
        <translation>Недопустимый ролик: %1</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Не удаётся открыть файл %1</translation>
    </message>
    <message>
        <source>The clip %1 is damaged</source>
        <translation>Ролик %1 повреждён</translation>
    </message>
    <message>
        <source>The picture %1 is damaged</source>
        <translation>Картинка %1 повреждена</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Ошибка ввода-вывода %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Недопустимое имя файла</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Слишком много открытых файлов</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Доступ к файлу запрещён</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Диск переполнен</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 - не файл</translation>
    </message>
    <message>
        <source>%1 is too large to read (%2 bytes; at most %3)</source>
        <translation>%1 слишком велик для чтения (%2 байт; можно не больше %3)</translation>
    </message>
    <message>
        <source>The text %1 holds the character &apos;%2&apos;, which code page 1251 has no place for</source>
        <translation>Текст %1 содержит знак &apos;%2&apos;, которого нет в кодовой странице 1251</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Солнце</source>
        <translation>Солнце</translation>
    </message>
    <message>
        <source>Меркурий</source>
        <translation>Меркурий</translation>
    </message>
    <message>
        <source>Венера</source>
        <translation>Венера</translation>
    </message>
    <message>
        <source>Земля</source>
        <translation>Земля</translation>
    </message>
    <message>
        <source>Марс</source>
        <translation>Марс</translation>
    </message>
    <message>
        <source>Юпитер</source>
        <translation>Юпитер</translation>
    </message>
    <message>
        <source>Сатурн</source>
        <translation>Сатурн</translation>
    </message>
    <message>
        <source>Уран</source>
        <translation>Уран</translation>
    </message>
    <message>
        <source>Нептун</source>
        <translation>Нептун</translation>
    </message>
    <message>
        <source>Плутон</source>
        <translation>Плутон</translation>
    </message>
    <message>
        <source>год</source>
        <translation>год</translation>
    </message>
    <message>
        <source>года</source>
        <translation>года</translation>
    </message>
    <message>
        <source>Орбита -- %1*10E6 км</source>
        <translation>Орбита -- %1*10E6 км</translation>
    </message>
    <message>
        <source>Год -- %1 %2</source>
        <translation>Год -- %1 %2</translation>
    </message>
    <message>
        <source>Радиус -- %1 км</source>
        <translation>Радиус -- %1 км</translation>
    </message>
    <message>
        <source>Масса -- %1*10E24 кг</source>
        <translation>Масса -- %1*10E24 кг</translation>
    </message>
    <message>
        <source>Скорость -- %1 км/с</source>
        <translation>Скорость -- %1 км/с</translation>
    </message>
    <message>
        <source>Тип -- Планета</source>
        <translation>Тип -- Планета</translation>
    </message>
    <message>
        <source>Масса -- %1*10E30 кг</source>
        <translation>Масса -- %1*10E30 кг</translation>
    </message>
    <message>
        <source>Тип -- Звезда</source>
        <translation>Тип -- Звезда</translation>
    </message>
    <message>
        <source>Об авторе:</source>
        <translation>Об авторе:</translation>
    </message>
    <message>
        <source>Помощь:</source>
        <translation>Помощь:</translation>
    </message>
    <message>
        <source>Свойства планет сол. системы:</source>
        <translation>Свойства планет сол. системы:</translation>
    </message>
    <message>
        <source>«Orbivex - 2» — программа для моделирования планетных систем, написанная на языке C++ с библиотекой Qt.</source>
        <translation>«Orbivex - 2» — программа для моделирования планетных систем, написанная на языке C++ с библиотекой Qt.</translation>
    </message>
    <message>
        <source>Все её картинки и видеоролики нарисованы не вручную: их рисует собственная программа-генератор, которая собирается вместе с ней.</source>
        <translation>Все её картинки и видеоролики нарисованы не вручную: их рисует собственная программа-генератор, которая собирается вместе с ней.</translation>
    </message>
    <message>
        <source>Следите за новыми программами нашей команды!</source>
        <translation>Следите за новыми программами нашей команды!</translation>
    </message>
    <message>
        <source>Эта программа позволяет построить модель планетной системы и наблюдать за движением её планет в ускоренном времени. На первый взгляд она кажется сложной, но на самом деле это не так.</source>
        <translation>Эта программа позволяет построить модель планетной системы и наблюдать за движением её планет в ускоренном времени. На первый взгляд она кажется сложной, но на самом деле это не так.</translation>
    </message>
    <message>
        <source>ГЛАВНОЕ ОКНО.</source>
        <translation>ГЛАВНОЕ ОКНО.</translation>
    </message>
    <message>
        <source>Существующие планеты делаются активными, то есть доступными для изменений, кнопками группы «Properties» панели «Name». Чтобы дать активной планете новое имя, щёлкните по её старому имени и наберите новое. Чтобы создать новую планету, выберите последнюю созданную планету и нажмите кнопку выбора следующей планеты ещё раз.</source>
        <translation>Существующие планеты делаются активными, то есть доступными для изменений, кнопками рядом с полем «Имя» в группе «Свойства». Чтобы дать активной планете новое имя, щёлкните по её старому имени и наберите новое. Чтобы создать новую планету, выберите последнюю созданную планету и нажмите кнопку выбора следующей планеты ещё раз.</translation>
    </message>
    <message>
        <source>Свойства планеты определяют её место, вид и движение. В группе «Properties» можно изменять «Mass» (массу, в кг), «Speed» (скорость, в км/с), «Radius» (радиус, в км) и «Planet type» (тип планеты, от которого зависит её вид), но не зависящие от них «Orbit» (расстояние от солнца, в км) и «Year» (период обращения, в земных годах). Чтобы изменить свойство, нажмите кнопку его изменения и держите её, пока значение не станет нужным. Свойства меняются, пока модель стоит на паузе.</source>
        <translation>Свойства планеты определяют её место, вид и движение. В группе «Свойства» можно изменять «Массу» (в кг), «Скорость» (в км/с), «Радиус» (в км) и «Тип планеты» (от него зависит её вид), но не «Орбиту» (расстояние от солнца, в км) и не «Год» (период обращения, в земных годах): они следуют из остальных свойств. Чтобы изменить свойство, нажмите кнопку его изменения и держите её, пока значение не станет нужным. Свойства меняются, пока модель стоит на паузе.</translation>
    </message>
    <message>
        <source>Группа «Time» показывает время, разбитое на разряды: «Миллиарды», «Миллионы», «Тысячи», «Годы» и «Тысячные». Группа «Options» открывает окна «Proportions» и «Disk options», включает и выключает паузу и завершает работу программы.</source>
        <translation>Группа «Время» показывает время, разбитое на разряды: «Миллиарды», «Миллионы», «Тысячи», «Годы» и «Тысячные». Группа «Управление» открывает окна «Пропорции» и «Диск», включает и выключает паузу и завершает работу программы.</translation>
    </message>
    <message>
        <source>ОКНО ПРОПОРЦИЙ.</source>
        <translation>ОКНО ПРОПОРЦИЙ.</translation>
    </message>
    <message>
        <source>Здесь меняются пропорции модели: группа «Time» задаёт скорость, с которой идёт время, группа «Orbits» - размер видимой части пространства, группа «Radiuses» - масштаб, в котором нарисованы все планеты, кроме солнца, группа «Angle» - угол поворота активной планеты.</source>
        <translation>Здесь меняются пропорции модели: группа «Время» задаёт скорость, с которой идёт время, группа «Орбиты» - размер видимой части пространства, группа «Радиусы» - масштаб, в котором нарисованы все планеты, кроме солнца, группа «Угол планеты» - угол поворота активной планеты.</translation>
    </message>
    <message>
        <source>ОКНО ОПЦИЙ.</source>
        <translation>ОКНО ОПЦИЙ.</translation>
    </message>
    <message>
        <source>Здесь можно создать новую систему, сохранить систему в файл, загрузить её из файла или открыть это окно помощи.</source>
        <translation>Здесь можно создать новую систему, сохранить систему в файл, загрузить её из файла или открыть это окно помощи.</translation>
    </message>
    <message>
        <source>Вы можете, например, смоделировать нашу Солнечную систему и посмотреть, как она работает. Для этого ниже приведены свойства всех её планет, а готовая модель лежит в папке «Saved» в файле «Solar system.orv».</source>
        <translation>Вы можете, например, смоделировать нашу Солнечную систему и посмотреть, как она работает. Для этого ниже приведены свойства всех её планет, а готовая модель лежит в папке «Saved» в файле «Solar system.orv».</translation>
    </message>
    <message>
        <source>2000.345 года (5 мая 2000) - дата парада планет.</source>
        <translation>2000.345 года (5 мая 2000) - дата парада планет.</translation>
    </message>
    <message>
        <source>Эта дата нужна, чтобы вычислять положение планет во времени относительно неё.</source>
        <translation>Эта дата нужна, чтобы вычислять положение планет во времени относительно неё.</translation>
    </message>
    <message>
        <source>Окно помоши/об авторе.</source>
        <translation>Окно помощи/об авторе.</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Портрет</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помощь</translation>
    </message>
    <message>
        <source>Properties of the solar system&apos;s planets</source>
        <translation>Свойства планет Солнечной системы</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>The language of the program&apos;s texts from its next start</source>
        <translation>Язык текстов программы со следующего запуска</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Системный</translation>
    </message>
    <message>
        <source>As written</source>
        <translation>Исходные тексты</translation>
    </message>
    <message>
        <source>Close the help (Esc)</source>
        <translation>Закрыть помощь (Esc)</translation>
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
    <message>
        <source>Orbivex - 2.</source>
        <translation>Orbivex - 2.</translation>
    </message>
    <message>
        <source>Panel background</source>
        <translation>Фон панели</translation>
    </message>
    <message>
        <source>Planet system</source>
        <translation>Планетная система</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Orbit, km</source>
        <translation>Орбита, км</translation>
    </message>
    <message>
        <source>Year, Earth years</source>
        <translation>Год, в земных годах</translation>
    </message>
    <message>
        <source>Mass, kg</source>
        <translation>Масса, кг</translation>
    </message>
    <message>
        <source>Speed, km/s</source>
        <translation>Скорость, км/с</translation>
    </message>
    <message>
        <source>Radius, km</source>
        <translation>Радиус, км</translation>
    </message>
    <message>
        <source>Clock, thousands of millions of years</source>
        <translation>Часы, миллиарды лет</translation>
    </message>
    <message>
        <source>Clock, millions of years</source>
        <translation>Часы, миллионы лет</translation>
    </message>
    <message>
        <source>Clock, thousands of years</source>
        <translation>Часы, тысячи лет</translation>
    </message>
    <message>
        <source>Clock, years</source>
        <translation>Часы, годы</translation>
    </message>
    <message>
        <source>Clock, thousandths of a year</source>
        <translation>Часы, тысячные доли года</translation>
    </message>
    <message>
        <source>Active body</source>
        <translation>Активное тело</translation>
    </message>
    <message>
        <source>Previous body</source>
        <translation>Предыдущее тело</translation>
    </message>
    <message>
        <source>Next body</source>
        <translation>Следующее тело</translation>
    </message>
    <message>
        <source>Mass down</source>
        <translation>Уменьшить массу</translation>
    </message>
    <message>
        <source>Mass up</source>
        <translation>Увеличить массу</translation>
    </message>
    <message>
        <source>Speed down</source>
        <translation>Уменьшить скорость</translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation>Увеличить скорость</translation>
    </message>
    <message>
        <source>Radius down</source>
        <translation>Уменьшить радиус</translation>
    </message>
    <message>
        <source>Radius up</source>
        <translation>Увеличить радиус</translation>
    </message>
    <message>
        <source>Orbit down (locked)</source>
        <translation>Уменьшить орбиту (недоступно)</translation>
    </message>
    <message>
        <source>Orbit up (locked)</source>
        <translation>Увеличить орбиту (недоступно)</translation>
    </message>
    <message>
        <source>Year down (locked)</source>
        <translation>Уменьшить год (недоступно)</translation>
    </message>
    <message>
        <source>Year up (locked)</source>
        <translation>Увеличить год (недоступно)</translation>
    </message>
    <message>
        <source>Disk options</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>Вы действительно хотите выйти?</translation>
    </message>
    <message>
        <source>A planet system holds at most %1 planets.</source>
        <translation>В планетной системе может быть не больше %1 планет.</translation>
    </message>
    <message>
        <source>Do you want to create new planet?</source>
        <translation>Создать новую планету?</translation>
    </message>
    <message>
        <source>Orbit paths</source>
        <translation>Линии орбит</translation>
    </message>
    <message>
        <source>Name labels</source>
        <translation>Имена планет</translation>
    </message>
    <message>
        <source>Marker always visible</source>
        <translation>Метка всегда видна</translation>
    </message>
    <message>
        <source>Zoom to fit</source>
        <translation>Показать все орбиты</translation>
    </message>
    <message>
        <source>Scale to the window</source>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <source>Name of the active body: type to rename it</source>
        <translation>Имя активного тела: наберите новое, чтобы переименовать</translation>
    </message>
    <message>
        <source>The sun has no orbit</source>
        <translation>У солнца нет орбиты</translation>
    </message>
    <message>
        <source>Orbit: %1 from the sun</source>
        <translation>Орбита: %1 от солнца</translation>
    </message>
    <message>
        <source>The sun has no year</source>
        <translation>У солнца нет года</translation>
    </message>
    <message>
        <source>Year: %1</source>
        <translation>Год: %1</translation>
    </message>
    <message>
        <source>The sun has no speed</source>
        <translation>У солнца нет скорости</translation>
    </message>
    <message>
        <source>Speed: %1</source>
        <translation>Скорость: %1</translation>
    </message>
    <message>
        <source>Mass: %1</source>
        <translation>Масса: %1</translation>
    </message>
    <message>
        <source>Radius: %1</source>
        <translation>Радиус: %1</translation>
    </message>
    <message>
        <source>Time elapsed: %1</source>
        <translation>Прошло: %1</translation>
    </message>
    <message>
        <source>Planet type (locked)</source>
        <translation>Тип планеты (недоступно)</translation>
    </message>
    <message>
        <source>Previous body (locked)</source>
        <translation>Предыдущее тело (недоступно)</translation>
    </message>
    <message>
        <source>Next body (locked)</source>
        <translation>Следующее тело (недоступно)</translation>
    </message>
    <message>
        <source>Mass down (locked)</source>
        <translation>Уменьшить массу (недоступно)</translation>
    </message>
    <message>
        <source>Mass up (locked)</source>
        <translation>Увеличить массу (недоступно)</translation>
    </message>
    <message>
        <source>Speed down (locked)</source>
        <translation>Уменьшить скорость (недоступно)</translation>
    </message>
    <message>
        <source>Speed up (locked)</source>
        <translation>Увеличить скорость (недоступно)</translation>
    </message>
    <message>
        <source>Radius down (locked)</source>
        <translation>Уменьшить радиус (недоступно)</translation>
    </message>
    <message>
        <source>Radius up (locked)</source>
        <translation>Увеличить радиус (недоступно)</translation>
    </message>
    <message>
        <source>Follows from the speed and the sun&apos;s mass</source>
        <translation>Следует из скорости и массы солнца</translation>
    </message>
    <message>
        <source>Give the active planet its next look</source>
        <translation>Следующий вид активной планеты</translation>
    </message>
    <message>
        <source>%1: hold it down (mouse, Space or Return) to keep changing</source>
        <translation>%1: держите нажатой (мышью, клавишей Пробел или Enter), чтобы значение менялось</translation>
    </message>
    <message>
        <source>Next body; after the last one, a new planet</source>
        <translation>Следующее тело; после последнего — новая планета</translation>
    </message>
    <message>
        <source>Show or hide the Proportions window</source>
        <translation>Показать или скрыть окно «Пропорции»</translation>
    </message>
    <message>
        <source>Run or pause the model</source>
        <translation>Запустить модель или поставить её на паузу</translation>
    </message>
    <message>
        <source>Disk options: new system (Ctrl+N), save (Ctrl+S), load (Ctrl+O), help (F1)</source>
        <translation>Диск: новая система (Ctrl+N), сохранение (Ctrl+S), загрузка (Ctrl+O), помощь (F1)</translation>
    </message>
    <message>
        <source>Quit the program</source>
        <translation>Выйти из программы</translation>
    </message>
    <message>
        <source>Run (the model is paused)</source>
        <translation>Запуск (модель на паузе)</translation>
    </message>
    <message>
        <source>Pause (the model is running)</source>
        <translation>Пауза (модель запущена)</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Переполнение при вычислении с плавающей точкой</translation>
    </message>
    <message>
        <source>%1 is not a valid integer value</source>
        <translation>%1 - недопустимое целое число</translation>
    </message>
    <message>
        <source>%1 is not a valid floating point value</source>
        <translation>%1 - недопустимое число с плавающей точкой</translation>
    </message>
</context>
<context>
    <name>Proportions</name>
    <message>
        <source>%1 лет</source>
        <translation>%1 лет</translation>
    </message>
    <message>
        <source>%1 пикселов</source>
        <translation>%1 пикселов</translation>
    </message>
    <message>
        <source>%1 км*E6</source>
        <translation>%1 км*E6</translation>
    </message>
    <message>
        <source>угла нет</source>
        <translation>угла нет</translation>
    </message>
    <message>
        <source>угла нету</source>
        <translation>угла нету</translation>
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
    <message>
        <source>Proportions</source>
        <translation>Пропорции</translation>
    </message>
    <message>
        <source>Planet size preview</source>
        <translation>Образец размера планет</translation>
    </message>
    <message>
        <source>Visible range scale</source>
        <translation>Шкала видимой области</translation>
    </message>
    <message>
        <source>Time per tick</source>
        <translation>Время за такт</translation>
    </message>
    <message>
        <source>Planet size</source>
        <translation>Размер планет</translation>
    </message>
    <message>
        <source>Visible range</source>
        <translation>Видимая область</translation>
    </message>
    <message>
        <source>Planet angle</source>
        <translation>Угол планеты</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Time step down</source>
        <translation>Уменьшить шаг времени</translation>
    </message>
    <message>
        <source>Time step up</source>
        <translation>Увеличить шаг времени</translation>
    </message>
    <message>
        <source>Planet size up</source>
        <translation>Увеличить размер планет</translation>
    </message>
    <message>
        <source>Planet size down</source>
        <translation>Уменьшить размер планет</translation>
    </message>
    <message>
        <source>Visible range up</source>
        <translation>Увеличить видимую область</translation>
    </message>
    <message>
        <source>Visible range down</source>
        <translation>Уменьшить видимую область</translation>
    </message>
    <message>
        <source>Angle down</source>
        <translation>Уменьшить угол</translation>
    </message>
    <message>
        <source>Angle up</source>
        <translation>Увеличить угол</translation>
    </message>
    <message>
        <source>Time per tick: %1</source>
        <translation>Время за такт: %1</translation>
    </message>
    <message>
        <source>Planet size: %1</source>
        <translation>Размер планет: %1</translation>
    </message>
    <message>
        <source>Visible range: %1</source>
        <translation>Видимая область: %1</translation>
    </message>
    <message>
        <source>Planet angle: %1</source>
        <translation>Угол планеты: %1</translation>
    </message>
    <message>
        <source>The sun has no angle</source>
        <translation>У солнца нет угла</translation>
    </message>
    <message>
        <source>Angle down (locked)</source>
        <translation>Уменьшить угол (недоступно)</translation>
    </message>
    <message>
        <source>Angle up (locked)</source>
        <translation>Увеличить угол (недоступно)</translation>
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
    <message>
        <source>Splash picture: click to go on</source>
        <translation>Заставка: щёлкните, чтобы продолжить</translation>
    </message>
    <message>
        <source>Click, or press Space, Return or Escape, to go on</source>
        <translation>Щёлкните или нажмите Пробел, Enter или Esc, чтобы продолжить</translation>
    </message>
</context>
<context>
    <name>SystemFile</name>
    <message>
        <source>is below %1 %2</source>
        <translation>меньше %1 %2</translation>
    </message>
    <message>
        <source>lies outside %1 to %2 %3</source>
        <translation>вне пределов от %1 до %2 %3</translation>
    </message>
    <message>
        <source>km</source>
        <translation>км</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>кг</translation>
    </message>
    <message>
        <source>years</source>
        <translation>лет</translation>
    </message>
    <message>
        <source>The time elapsed</source>
        <translation>Прошедшее время</translation>
    </message>
    <message>
        <source>The sun&apos;s name</source>
        <translation>Имя солнца</translation>
    </message>
    <message>
        <source>The sun&apos;s radius</source>
        <translation>Радиус солнца</translation>
    </message>
    <message>
        <source>The sun&apos;s mass</source>
        <translation>Масса солнца</translation>
    </message>
    <message>
        <source>Planet %1&apos;s name</source>
        <translation>Имя планеты %1</translation>
    </message>
    <message>
        <source>Planet %1&apos;s radius</source>
        <translation>Радиус планеты %1</translation>
    </message>
    <message>
        <source>Planet %1&apos;s speed</source>
        <translation>Скорость планеты %1</translation>
    </message>
    <message>
        <source>km/s</source>
        <translation>км/с</translation>
    </message>
    <message>
        <source>Planet %1&apos;s mass</source>
        <translation>Масса планеты %1</translation>
    </message>
    <message>
        <source>Planet %1&apos;s type</source>
        <translation>Тип планеты %1</translation>
    </message>
    <message>
        <source>Planet %1&apos;s orbit</source>
        <translation>Орбита планеты %1</translation>
    </message>
    <message>
        <source>Planet %1&apos;s year</source>
        <translation>Год планеты %1</translation>
    </message>
    <message>
        <source>Planet %1&apos;s angle</source>
        <translation>Угол планеты %1</translation>
    </message>
    <message>
        <source>radians</source>
        <translation>радиан</translation>
    </message>
    <message>
        <source>The active body</source>
        <translation>Активное тело</translation>
    </message>
    <message>
        <source>The orbit scale</source>
        <translation>Масштаб орбит</translation>
    </message>
    <message>
        <source>pixels per million km</source>
        <translation>пикселов на миллион км</translation>
    </message>
    <message>
        <source>The radius scale</source>
        <translation>Масштаб радиусов</translation>
    </message>
    <message>
        <source>pixels per 1000 km</source>
        <translation>пикселов на 1000 км</translation>
    </message>
    <message>
        <source>The time step</source>
        <translation>Шаг времени</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>секунд</translation>
    </message>
    <message>
        <source>%1 %2%3 holds the character &apos;%4&apos;, which a system file in code page 1251 cannot hold</source>
        <translation>%1 %2%3 содержит знак &apos;%4&apos;, который файл системы в кодовой странице 1251 сохранить не может</translation>
    </message>
    <message>
        <source>The number of planets</source>
        <translation>Число планет</translation>
    </message>
    <message>
        <source> on line %1</source>
        <translation> в строке %1</translation>
    </message>
    <message>
        <source> on line %1 of %2</source>
        <translation> в строке %1 файла %2</translation>
    </message>
    <message>
        <source>: the file&apos;s lines end in LF alone, where a system file&apos;s end in CR LF</source>
        <translation>: строки файла кончаются одним LF, а строки файла системы - парой CR LF</translation>
    </message>
    <message>
        <source>: the file is empty</source>
        <translation>: файл пуст</translation>
    </message>
    <message>
        <source>: the file ends at line %1</source>
        <translation>: файл кончается на строке %1</translation>
    </message>
    <message>
        <source>%1 %2%3 %4</source>
        <translation>%1 %2%3 %4</translation>
    </message>
    <message>
        <source>%1 %2 holds the character &apos;%3&apos;, which a system file in code page 1251 cannot hold</source>
        <translation>%1 %2 содержит знак &apos;%3&apos;, который файл системы в кодовой странице 1251 сохранить не может</translation>
    </message>
</context>
<context>
    <name>ValueWords</name>
    <message>
        <source> km</source>
        <translation> км</translation>
    </message>
    <message>
        <source> million km</source>
        <translation> млн км</translation>
    </message>
    <message>
        <source> billion km</source>
        <translation> млрд км</translation>
    </message>
    <message>
        <source> (under a day)</source>
        <translation> (меньше суток)</translation>
    </message>
    <message>
        <source> (1 day)</source>
        <translation> (1 день)</translation>
    </message>
    <message numerus="yes">
        <source> (%1 days)</source>
        <translation>
            <numerusform> (%1 день)</numerusform>
            <numerusform> (%1 дня)</numerusform>
            <numerusform> (%1 дней)</numerusform>
        </translation>
    </message>
    <message>
        <source> kg</source>
        <translation> кг</translation>
    </message>
    <message>
        <source> km/s</source>
        <translation> км/с</translation>
    </message>
    <message>
        <source> per tick</source>
        <translation> за такт</translation>
    </message>
    <message>
        <source>the whole of space</source>
        <translation>всё пространство</translation>
    </message>
    <message>
        <source>%1 from the sun to the edge of the scene</source>
        <translation>%1 от солнца до края сцены</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1 градуса</translation>
    </message>
    <message>
        <source>1 turn</source>
        <translation>1 оборот</translation>
    </message>
    <message numerus="yes">
        <source>%1 turns</source>
        <translation>
            <numerusform>%1 оборот</numerusform>
            <numerusform>%1 оборота</numerusform>
            <numerusform>%1 оборотов</numerusform>
        </translation>
    </message>
    <message>
        <source> (%1 and %2 degrees)</source>
        <translation> (%1 и %2 градуса)</translation>
    </message>
    <message>
        <source>%1 Earth years</source>
        <comment>a fraction</comment>
        <translation>%1 земного года</translation>
    </message>
    <message numerus="yes">
        <source>%1 Earth years</source>
        <comment>a whole number</comment>
        <translation>
            <numerusform>%1 земной год</numerusform>
            <numerusform>%1 земных года</numerusform>
            <numerusform>%1 земных лет</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 pixels per 1 000 km of radius</source>
        <comment>a fraction</comment>
        <translation>%1 пикселя на 1 000 км радиуса</translation>
    </message>
    <message numerus="yes">
        <source>%1 pixels per 1 000 km of radius</source>
        <comment>a whole number</comment>
        <translation>
            <numerusform>%1 пиксель на 1 000 км радиуса</numerusform>
            <numerusform>%1 пикселя на 1 000 км радиуса</numerusform>
            <numerusform>%1 пикселей на 1 000 км радиуса</numerusform>
        </translation>
    </message>
</context>
</TS>
