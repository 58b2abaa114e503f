<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
    <context>
        <name>ProgressStore</name>
        <message>
            <source>A teacher&apos;s login: the class is shown, and exercises played here are not kept.</source>
            <translation>Anmeldung einer Lehrkraft: Die Klasse wird gezeigt; hier gespielte Übungen werden nicht gespeichert.</translation>
        </message>
        <message>
            <source>Progress is not kept: %1 is not a file.</source>
            <translation>Der Fortschritt wird nicht gespeichert: %1 ist keine Datei.</translation>
        </message>
        <message>
            <source>Progress is not kept: its folder cannot be made.</source>
            <translation>Der Fortschritt wird nicht gespeichert: Sein Ordner kann nicht angelegt werden.</translation>
        </message>
        <message>
            <source>Progress is not kept: SQLite support is missing.</source>
            <translation>Der Fortschritt wird nicht gespeichert: Die SQLite-Unterstützung fehlt.</translation>
        </message>
        <message>
            <source>Progress is not kept: PostgreSQL support is missing.</source>
            <translation>Der Fortschritt wird nicht gespeichert: Die PostgreSQL-Unterstützung fehlt.</translation>
        </message>
        <message>
            <source>Progress is not kept: the school&apos;s server does not answer.</source>
            <translation>Der Fortschritt wird nicht gespeichert: Der Server der Schule antwortet nicht.</translation>
        </message>
        <message>
            <source>Progress is not kept: this login is not on the school&apos;s roll.</source>
            <translation>Der Fortschritt wird nicht gespeichert: Diese Anmeldung steht nicht auf der Schülerliste.</translation>
        </message>
        <message>
            <source>Progress is not kept: the school&apos;s database is not of this version of mathdrill.</source>
            <translation>Der Fortschritt wird nicht gespeichert: Die Datenbank der Schule passt nicht zu dieser Version von mathdrill.</translation>
        </message>
        <message>
            <source>Progress will be saved later: the school&apos;s server does not answer.</source>
            <translation>Der Fortschritt wird später gespeichert: Der Server der Schule antwortet gerade nicht.</translation>
        </message>
        <message>
            <source>Progress will be saved later: the school&apos;s server refused it.</source>
            <translation>Der Fortschritt wird später gespeichert: Der Server der Schule hat ihn nicht angenommen.</translation>
        </message>
        <message>
            <source>Progress is not kept: the progress file is in use by another program.</source>
            <translation>Der Fortschritt wird nicht gespeichert: Ein anderes Programm benutzt die Fortschrittsdatei.</translation>
        </message>
        <message>
            <source>Progress is not kept: the progress file is read-only.</source>
            <translation>Der Fortschritt wird nicht gespeichert: Die Fortschrittsdatei ist schreibgeschützt.</translation>
        </message>
        <message>
            <source>Progress is not kept: the disk is full.</source>
            <translation>Der Fortschritt wird nicht gespeichert: Der Speicher ist voll.</translation>
        </message>
        <message>
            <source>Progress is not kept: the progress file cannot be opened.</source>
            <translation>Der Fortschritt wird nicht gespeichert: Die Fortschrittsdatei lässt sich nicht öffnen.</translation>
        </message>
        <message>
            <source>Progress will be saved later: the progress file is busy.</source>
            <translation>Der Fortschritt wird später gespeichert: Die Fortschrittsdatei ist gerade belegt.</translation>
        </message>
        <message>
            <source>Progress will be saved later: the disk is full.</source>
            <translation>Der Fortschritt wird später gespeichert: Der Speicher ist voll.</translation>
        </message>
        <message>
            <source>Progress will be saved later: the progress file is read-only.</source>
            <translation>Der Fortschritt wird später gespeichert: Die Fortschrittsdatei ist schreibgeschützt.</translation>
        </message>
        <message>
            <source>Progress will be saved later: the progress file cannot be written.</source>
            <translation>Der Fortschritt wird später gespeichert: Die Fortschrittsdatei lässt sich nicht schreiben.</translation>
        </message>
        <message>
            <source>Progress is not kept: %1 belongs to another program.</source>
            <translation>Der Fortschritt wird nicht gespeichert: %1 gehört zu einem anderen Programm.</translation>
        </message>
        <message>
            <source>Progress is not kept: the progress file is from a newer mathdrill.</source>
            <translation>Der Fortschritt wird nicht gespeichert: Die Fortschrittsdatei stammt von einem neueren mathdrill.</translation>
        </message>
        <message>
            <source>Progress is not kept: the progress file cannot be read.</source>
            <translation>Der Fortschritt wird nicht gespeichert: Die Fortschrittsdatei lässt sich nicht lesen.</translation>
        </message>
        <message>
            <source>Progress is not kept: the progress file is damaged and cannot be moved.</source>
            <translation>Der Fortschritt wird nicht gespeichert: Die Fortschrittsdatei ist beschädigt und lässt sich nicht verschieben.</translation>
        </message>
        <message>
            <source>The progress file was damaged; it was kept as %1 and a new one started.</source>
            <translation>Die Fortschrittsdatei war beschädigt; sie wurde als %1 aufgehoben und eine neue begonnen.</translation>
        </message>
        <message>
            <source>Progress cannot be read just now.</source>
            <translation>Der Fortschritt kann gerade nicht gelesen werden.</translation>
        </message>
        <message>
            <source>Progress is not kept: the disk is too full to bring the progress file up to date.</source>
            <translation>Der Fortschritt wird nicht gespeichert: Die Festplatte ist zu voll, um die Fortschrittsdatei zu aktualisieren.</translation>
        </message>
        <message>
            <source>Progress is not kept: the progress file could not be brought up to date; it was left as it was.</source>
            <translation>Der Fortschritt wird nicht gespeichert: Die Fortschrittsdatei konnte nicht aktualisiert werden; sie wurde unverändert gelassen.</translation>
        </message>
        <message>
            <source>Counting the answers to each basic fact</source>
            <translation>Die Antworten zu jeder Grundaufgabe werden gezählt</translation>
        </message>
    </context>
    <context>
        <name>ViewSizeMenu</name>
        <message>
            <source>Fit the screen</source>
            <translation>An den Bildschirm anpassen</translation>
        </message>
        <message>
            <source>%1 %</source>
            <translation>%1 %</translation>
        </message>
        <message>
            <source>View size</source>
            <translation>Fenstergröße</translation>
        </message>
    </context>
    <context>
        <name>artwork</name>
        <message>
            <source>x ÷</source>
            <translation>· :</translation>
        </message>
        <message>
            <source>+ - x ÷</source>
            <translation>+ - · :</translation>
        </message>
        <message>
            <source>Achievement List</source>
            <translation>Übungsliste</translation>
        </message>
        <message>
            <source>Achievement List View</source>
            <translation>Übungsliste</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Alle</translation>
        </message>
        <message>
            <source>Answer</source>
            <translation>Antwort</translation>
        </message>
        <message>
            <source>Choose a topic on the left to read about it.</source>
            <translation>Wähle links ein Thema, um darüber zu lesen.</translation>
        </message>
        <message>
            <source>Choose your settings,</source>
            <translation>Wähle deine Einstellungen,</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Clock</source>
            <translation>Uhr</translation>
        </message>
        <message>
            <source>Complete</source>
            <translation>Alle Antworten</translation>
        </message>
        <message>
            <source>Complete Number</source>
            <translation>Beantwortet</translation>
        </message>
        <message>
            <source>Difficulty</source>
            <translation>Stufe</translation>
        </message>
        <message>
            <source>Difficulty Practising</source>
            <translation>Knifflige Aufgaben</translation>
        </message>
        <message>
            <source>Easy</source>
            <translation>Leicht</translation>
        </message>
        <message>
            <source>End Time</source>
            <translation>Schluss</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Fehler</translation>
        </message>
        <message>
            <source>Error Number</source>
            <translation>Fehler</translation>
        </message>
        <message>
            <source>Examination Hall</source>
            <translation>Prüfungssaal</translation>
        </message>
        <message>
            <source>Examination Paper</source>
            <translation>Prüfungsblatt</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Ende</translation>
        </message>
        <message>
            <source>Find the missing numbers</source>
            <translation>Finde die fehlenden Zahlen</translation>
        </message>
        <message>
            <source>Find the two missing numbers</source>
            <translation>Finde die zwei fehlenden Zahlen</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Schrift</translation>
        </message>
        <message>
            <source>Foundation Practising</source>
            <translation>Grundlagen üben</translation>
        </message>
        <message>
            <source>Go</source>
            <translation>Los</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Schwer</translation>
        </message>
        <message>
            <source>Have fun with numbers!</source>
            <translation>Viel Spaß mit Zahlen!</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Hilfe</translation>
        </message>
        <message>
            <source>How to play</source>
            <translation>Anleitung</translation>
        </message>
        <message>
            <source>How to start?</source>
            <translation>Wie fange ich an?</translation>
        </message>
        <message>
            <source>Menu</source>
            <translation>Menü</translation>
        </message>
        <message>
            <source>Number Options</source>
            <translation>Zahlen</translation>
        </message>
        <message>
            <source>Of Mathematics</source>
            <translation>der Mathematik</translation>
        </message>
        <message>
            <source>Other Questions</source>
            <translation>Andere Aufgaben</translation>
        </message>
        <message>
            <source>Practise my mistakes</source>
            <translation>Meine Fehler üben</translation>
        </message>
        <message>
            <source>Questions Scheme</source>
            <translation>Aufgaben</translation>
        </message>
        <message>
            <source>Questions? Ask us:</source>
            <translation>Fragen?</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Bereit</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>Läuft</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Sichern</translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>Zeit</translation>
        </message>
        <message>
            <source>Score</source>
            <translation>Punkte</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>Start Time</source>
            <translation>Beginn</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Stopp</translation>
        </message>
        <message>
            <source>Support</source>
            <translation>Mehr Hilfe</translation>
        </message>
        <message>
            <source>The Difficulty</source>
            <translation>Knifflige</translation>
        </message>
        <message>
            <source>The Foundation</source>
            <translation>Grundlagen</translation>
        </message>
        <message>
            <source>Type the answer and press Enter.</source>
            <translation>Tippe das Ergebnis und drücke Enter.</translation>
        </message>
        <message>
            <source>User Defined</source>
            <translation>Eigene</translation>
        </message>
        <message>
            <source>View Options</source>
            <translation>Listen</translation>
        </message>
        <message>
            <source>Your question</source>
            <translation>Deine Aufgabe</translation>
        </message>
        <message>
            <source>choose one:</source>
            <translation>wähle eine:</translation>
        </message>
        <message>
            <source>then press Start!</source>
            <translation>dann drücke Start!</translation>
        </message>
        <message>
            <source>10min</source>
            <translation>10 min</translation>
        </message>
        <message>
            <source>20min</source>
            <translation>20 min</translation>
        </message>
        <message>
            <source>Practising</source>
            <comment>help-topic-foundation</comment>
            <translation>üben</translation>
        </message>
        <message>
            <source>Practising</source>
            <comment>help-topic-difficulty</comment>
            <translation>Aufgaben</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::ExerciseLifecycle</name>
        <message>
            <source>Start</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Stopp</translation>
        </message>
        <message>
            <source>Back to the menu</source>
            <translation>Zurück zum Menü</translation>
        </message>
        <message>
            <source>An exercise is running</source>
            <translation>Eine Übung läuft</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Bereit</translation>
        </message>
        <message>
            <source>%1: off</source>
            <translation>%1: aus</translation>
        </message>
        <message>
            <source>Stars: %1</source>
            <translation>Sterne: %1</translation>
        </message>
        <message>
            <source>Time left: %1:%2</source>
            <translation>Restzeit: %1:%2</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::FoundationWindow</name>
        <message>
            <source>Read aloud</source>
            <translation>Vorlesen</translation>
        </message>
        <message>
            <source>Read each question aloud</source>
            <translation>Jede Frage vorlesen</translation>
        </message>
        <message>
            <source>Sound off</source>
            <translation>Ton aus</translation>
        </message>
        <message>
            <source>Sound on</source>
            <translation>Ton an</translation>
        </message>
        <message>
            <source>mathdrill - Foundation Practising</source>
            <translation>mathdrill - Grundlagen üben</translation>
        </message>
        <message>
            <source>mathdrill - Examination Hall</source>
            <translation>mathdrill - Prüfungssaal</translation>
        </message>
        <message>
            <source>mathdrill - Difficulty Practising</source>
            <translation>mathdrill - Knifflige Aufgaben</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::HelpWindow</name>
        <message>
            <source>This the section meritorous service be able to be : </source>
            <translation>Das kannst du hier tun:</translation>
        </message>
        <message>
            <source>Choose exercises aim form , limit that the selection is practised , difficulty that the selection is practised , along with some attach the control panel . </source>
            <translation>Wähle links die Art der Aufgaben, wie groß die Zahlen werden dürfen und wie schwer es sein soll. Dort findest du auch weitere Einstellungen.</translation>
        </message>
        <message>
            <source>Being living , ' Other Questions ' grows , and possess 21 kinds of successive calculation subject moulds may choose , and also may choose ' All ' .</source>
            <translation>Unter „Andere Aufgaben“ kannst du aus 21 Arten von Kettenaufgaben wählen. Du kannst auch „Alle“ nehmen, dann kommen alle Arten gemischt.</translation>
        </message>
        <message>
            <source>For the sake of the sight to safeguard use person , what tacitly approve to practise each time is 10 minutes , also may put up to 20 minutes .</source>
            <translation>Damit deine Augen nicht zu müde werden, dauert eine Übung normalerweise 10 Minuten. Du kannst auch 20 Minuten einstellen.</translation>
        </message>
        <message>
            <source>Startting afterwards , fundamental installation plank shall be by the locking , until the exercise finishes . </source>
            <translation>Nach dem Start sind die Einstellungen gesperrt, bis die Übung zu Ende ist.</translation>
        </message>
        <message>
            <source>How to start?</source>
            <translation>Wie fange ich an?</translation>
        </message>
        <message>
            <source>Read how to start</source>
            <translation>Lies, wie du anfängst</translation>
        </message>
        <message>
            <source>Going into the switching on queen at interface of software , you may employ mouse carries on three kinds of selections , and may choose in it one to practise .</source>
            <translation>Wenn das Spiel startet, siehst du das Startmenü. Dort wählst du mit der Maus eine von drei Übungsarten.</translation>
        </message>
        <message>
            <source>They are separately : The Foundation Practising,Examination Hall Of Mathematics,The Difficuly Practicing.</source>
            <translation>Das sind: Grundlagen üben, der Prüfungssaal der Mathematik und Knifflige Aufgaben.</translation>
        </message>
        <message>
            <source>Each section  wholly possess the very much rich substance , and possess lifing your mathematics computing power in view of quality the earth .</source>
            <translation>Jede Übungsart hat viele verschiedene Aufgaben. Alle helfen dir, besser und schneller zu rechnen.</translation>
        </message>
        <message>
            <source>They action shall be valid , in that way , please in the way of the mouse the point and click ! </source>
            <translation>Zeige einfach mit der Maus auf eine Übungsart und klicke!</translation>
        </message>
        <message>
            <source>Foundation Practising</source>
            <translation>Grundlagen üben</translation>
        </message>
        <message>
            <source>Read about Foundation Practising</source>
            <translation>Lies mehr über Grundlagen üben</translation>
        </message>
        <message>
            <source>The Foundation Practising</source>
            <translation>Grundlagen üben</translation>
        </message>
        <message>
            <source>Is living the stipulation time inner place tests the subject that be able to be completeed , the subject keep the minutes moreover correctly against error amount starts the import that queen is living the left wing side and inputs the right solution in the circle , and return queen computer gathering is voluntarily in the interest of your marking . </source>
            <translation>Löse in der vorgegebenen Zeit so viele Aufgaben, wie du schaffst. Die Aufgabe steht links. Tippe das richtige Ergebnis in das Feld und drücke Enter. Der Computer zählt deine richtigen und falschen Antworten und gibt dir Punkte.</translation>
        </message>
        <message>
            <source>Examination Hall</source>
            <translation>Prüfungssaal</translation>
        </message>
        <message>
            <source>Read about the Examination Hall</source>
            <translation>Lies mehr über den Prüfungssaal</translation>
        </message>
        <message>
            <source>Examination Hall Of Mathematics</source>
            <translation>Prüfungssaal der Mathematik</translation>
        </message>
        <message>
            <source>The shape with the examination paper is come to take an examination with to be practised , starts the rear computer shall be on the basis of use person installation autogeneration 20 subject examination papers , use person have to be living the stipulation time inner place completees these inscribes the rear software of completeing shall the automatic marking of  gathering , also may conserve the examination paper .  </source>
            <translation>Hier übst du wie bei einer Prüfung. Nach dem Start macht der Computer aus deinen Einstellungen ein Prüfungsblatt mit 20 Aufgaben. Löse sie in der vorgegebenen Zeit. Am Ende korrigiert das Programm das Blatt von selbst. Du kannst das Prüfungsblatt auch speichern.</translation>
        </message>
        <message>
            <source>Difficulty Practising</source>
            <translation>Knifflige Aufgaben</translation>
        </message>
        <message>
            <source>Read about Difficulty Practising</source>
            <translation>Lies mehr über Knifflige Aufgaben</translation>
        </message>
        <message>
            <source> The Difficuly Practicing</source>
            <translation>Knifflige Aufgaben</translation>
        </message>
        <message>
            <source>Havees a specified difficulty exercise , use person have to be living the stipulation time inner place the regular pattern finding out in the per subject between the figure , writes the right solution . </source>
            <translation>Hier gibt es schwierigere Aufgaben. Finde in der vorgegebenen Zeit die Regel in jeder Zahlenreihe und schreibe die fehlenden Zahlen hinein.</translation>
        </message>
        <message>
            <source>We try to process every support request we receive as fast as possible.</source>
            <translation>Wir versuchen, jede Anfrage so schnell wie möglich zu beantworten.</translation>
        </message>
        <message>
            <source>However it could take up to 48 hours before you get a response.</source>
            <translation>Es kann aber bis zu 48 Stunden dauern, bis du eine Antwort bekommst.</translation>
        </message>
        <message>
            <source>Technical Assistance with the installation and/or operation of our software.</source>
            <translation>Technische Hilfe beim Installieren und Benutzen unseres Programms.</translation>
        </message>
        <message>
            <source>Answers to all pre-sales questions including pricing, site licensing, and reseller inquiries.</source>
            <translation>Antworten auf Fragen vor dem Kauf, zum Beispiel zu Preisen, Schullizenzen und Händlern.</translation>
        </message>
        <message>
            <source>Assistance with all post-sale customer service needs.</source>
            <translation>Hilfe bei allen Fragen nach dem Kauf.</translation>
        </message>
        <message>
            <source>Welcome to mathdrill, where numbers are fun!</source>
            <translation>Willkommen bei mathdrill, hier machen Zahlen Spaß!</translation>
        </message>
        <message>
            <source>"How to start?" tells you how to begin. The other three buttons tell you about each way to practise: Foundation Practising, the Examination Hall and Difficulty Practising.</source>
            <translation>„Wie fange ich an?“ erklärt dir den Anfang. Die anderen drei Knöpfe erzählen dir von den Übungsarten: Grundlagen üben, Prüfungssaal und Knifflige Aufgaben.</translation>
        </message>
        <message>
            <source>Support shows where to find more help. The red button at the top right takes you back to the start menu.</source>
            <translation>„Mehr Hilfe“ zeigt dir, wo du noch mehr Hilfe findest. Der rote Knopf oben rechts bringt dich zurück zum Startmenü.</translation>
        </message>
        <message>
            <source>How to play</source>
            <translation>So wird gespielt</translation>
        </message>
        <message>
            <source>1. In the start menu, click one of the three ways to practise.</source>
            <translation>1. Klicke im Startmenü auf eine der drei Übungsarten.</translation>
        </message>
        <message>
            <source>2. Choose your sums, how big the numbers may be, Easy or Hard, and 10 or 20 minutes. Then press Start.</source>
            <translation>2. Wähle deine Aufgaben, wie groß die Zahlen sein dürfen, Leicht oder Schwer und 10 oder 20 Minuten. Dann drücke Start.</translation>
        </message>
        <message>
            <source>Foundation Practising: one sum at a time. Type the answer with the number keys and press Enter. A right answer gives 2 points, a wrong one takes 2 points away.</source>
            <translation>Grundlagen üben: immer eine Aufgabe. Tippe das Ergebnis mit den Zahlentasten und drücke Enter. Eine richtige Antwort bringt 2 Punkte, eine falsche kostet 2 Punkte.</translation>
        </message>
        <message>
            <source>Examination Hall: 20 sums on one paper. Fill in the boxes in any order. When you press Stop, the paper is marked.</source>
            <translation>Prüfungssaal: 20 Aufgaben auf einem Blatt. Fülle die Felder aus: Fang an, wo du willst. Wenn du Stopp drückst, wird das Blatt korrigiert.</translation>
        </message>
        <message>
            <source>Difficulty Practising: 10 rows of numbers that follow a rule. Find the two missing numbers in each row.</source>
            <translation>Knifflige Aufgaben: 10 Zahlenreihen, die einer Regel folgen. Finde in jeder Reihe die zwei fehlenden Zahlen.</translation>
        </message>
        <message>
            <source>The exercise ends when you press Stop or when the time is up. Then you see your score.</source>
            <translation>Die Übung endet, wenn du Stopp drückst oder die Zeit um ist. Dann siehst du deine Punkte.</translation>
        </message>
        <message>
            <source>For parents: the logs of every answer can be saved with the Save buttons. They go to: %1</source>
            <translation>Für Eltern: Mit den Knöpfen „Sichern“ lassen sich Protokolle aller Antworten sichern. Sie landen in: %1</translation>
        </message>
        <message>
            <source>The Menu button takes you back to the start menu.</source>
            <translation>Der Knopf „Menü“ bringt dich zurück zum Startmenü.</translation>
        </message>
        <message>
            <source>Support</source>
            <translation>Mehr Hilfe</translation>
        </message>
        <message>
            <source>Show where to find more help</source>
            <translation>Zeigt, wo du mehr Hilfe findest</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Close help and go back to the start menu</source>
            <translation>Hilfe schließen und zurück zum Startmenü</translation>
        </message>
        <message>
            <source>How to play: the game in a few words</source>
            <translation>So wird gespielt: das Spiel in wenigen Worten</translation>
        </message>
        <message>
            <source>Language: %1 (click for another)</source>
            <translation>Sprache: %1 (klicken für eine andere)</translation>
        </message>
        <message>
            <source>Publisher: %1</source>
            <translation>Herausgeber: %1</translation>
        </message>
        <message>
            <source>E-mail: %1</source>
            <translation>E-Mail: %1</translation>
        </message>
        <message>
            <source>Telephone: %1</source>
            <translation>Telefon: %1</translation>
        </message>
        <message>
            <source>Contact: %1</source>
            <translation>Kontakt: %1</translation>
        </message>
        <message>
            <source>Help: the four buttons on the left tell how to start and how each way to practise works.</source>
            <translation>Hilfe: Die vier Knöpfe links erklären, wie du anfängst und wie jede Übungsart funktioniert.</translation>
        </message>
        <message>
            <source>Read me: README.md, in the mathdrill source folder.</source>
            <translation>Lies mich: README.md im Quellordner von mathdrill.</translation>
        </message>
        <message>
            <source>Read me: %1</source>
            <translation>Lies mich: %1</translation>
        </message>
        <message>
            <source>Saved logs and sheets go to: %1</source>
            <translation>Gespeicherte Protokolle und Blätter landen in: %1</translation>
        </message>
        <message>
            <source>mathdrill - Help</source>
            <translation>mathdrill - Hilfe</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::HistoryWindow</name>
        <message>
            <source>Finished exercises</source>
            <translation>Fertige Übungen</translation>
        </message>
        <message>
            <source>Logs of the chosen exercise</source>
            <translation>Protokolle der gewählten Übung</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>mathdrill - History</source>
            <translation>mathdrill - Verlauf</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::KindChooser</name>
        <message>
            <source>example %1:</source>
            <translation>Beispiel %1:</translation>
        </message>
        <message>
            <source>Practise kind %1</source>
            <translation>Aufgabenart %1 üben</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::LearnerChooser</name>
        <message numerus="yes">
            <source>%n exercise(s) waiting to be saved</source>
            <translation>
                <numerusform>%n Übung wartet darauf, gespeichert zu werden</numerusform>
                <numerusform>%n Übungen warten darauf, gespeichert zu werden</numerusform>
            </translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Who is playing: %1</source>
            <translation>Wer spielt: %1</translation>
        </message>
        <message>
            <source>New learner...</source>
            <translation>Neuer Spieler …</translation>
        </message>
        <message>
            <source>Rename...</source>
            <translation>Umbenennen …</translation>
        </message>
        <message>
            <source>Name of the new learner:</source>
            <translation>Name des neuen Spielers:</translation>
        </message>
        <message>
            <source>New name:</source>
            <translation>Neuer Name:</translation>
        </message>
        <message>
            <source>Please type a name first.</source>
            <translation>Bitte tippe zuerst einen Namen.</translation>
        </message>
        <message>
            <source>The name could not be kept.</source>
            <translation>Der Name konnte nicht gespeichert werden.</translation>
        </message>
        <message>
            <source>Learner</source>
            <translation>Spieler</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::LogWindow</name>
        <message>
            <source>Complete log</source>
            <translation>Alle Antworten</translation>
        </message>
        <message>
            <source>Error log</source>
            <translation>Meine Fehler</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Sichern</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>mathdrill - Complete log</source>
            <translation>mathdrill - Alle Antworten</translation>
        </message>
        <message>
            <source>mathdrill - Error log</source>
            <translation>mathdrill - Meine Fehler</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::PaperPanel</name>
        <message>
            <source>Answer %1</source>
            <translation>Antwort %1</translation>
        </message>
        <message>
            <source>Save the paper to print</source>
            <translation>Das Blatt zum Drucken speichern</translation>
        </message>
        <message>
            <source>Clear all answers</source>
            <translation>Alle Antworten löschen</translation>
        </message>
        <message>
            <source>Questions in %1</source>
            <translation>Aufgaben in %1</translation>
        </message>
        <message>
            <source>Addition and subtraction</source>
            <translation>Plus und Minus</translation>
        </message>
        <message>
            <source>Multiplication and division</source>
            <translation>Mal und geteilt</translation>
        </message>
        <message>
            <source>All four operations</source>
            <translation>Alle vier Rechenarten</translation>
        </message>
        <message>
            <source>All (mixed questions)</source>
            <translation>Alle (gemischte Aufgaben)</translation>
        </message>
        <message>
            <source>Other Questions, kind %1</source>
            <translation>Andere Aufgaben, Art %1</translation>
        </message>
        <message>
            <source>Examination Hall</source>
            <translation>Prüfungssaal</translation>
        </message>
        <message>
            <source>Date: %1   Time: %2</source>
            <translation>Datum: %1   Uhrzeit: %2</translation>
        </message>
        <message>
            <source>Questions: %1   Limit: %2   Level: %3</source>
            <translation>Aufgaben: %1   Zahlen bis: %2   Stufe: %3</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Schwer</translation>
        </message>
        <message>
            <source>Easy</source>
            <translation>Leicht</translation>
        </message>
        <message>
            <source>Score: %1</source>
            <translation>Punkte: %1</translation>
        </message>
        <message>
            <source>right</source>
            <translation>richtig</translation>
        </message>
        <message>
            <source>wrong</source>
            <translation>falsch</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::ProgressChart</name>
        <message>
            <source>Foundation Practising</source>
            <translation>Grundlagen üben</translation>
        </message>
        <message>
            <source>Examination Hall</source>
            <translation>Prüfungssaal</translation>
        </message>
        <message>
            <source>Difficulty Practising</source>
            <translation>Knifflige Aufgaben</translation>
        </message>
        <message>
            <source>Lessons</source>
            <translation>Lektionen</translation>
        </message>
        <message>
            <source>Score</source>
            <translation>Punkte</translation>
        </message>
        <message>
            <source>Share right (%)</source>
            <translation>Anteil richtig (%)</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Datum</translation>
        </message>
        <message>
            <source>Share right</source>
            <translation>Anteil richtig</translation>
        </message>
        <message>
            <source>No exercise finished yet</source>
            <translation>Noch keine Übung fertig</translation>
        </message>
        <message>
            <source>Chart of %1</source>
            <translation>Diagramm: %1</translation>
        </message>
        <message>
            <source>Score per exercise: %1</source>
            <translation>Punkte je Übung: %1</translation>
        </message>
        <message numerus="yes">
            <source>Score of the last %1 of %n exercise(s): %2</source>
            <translation>
                <numerusform>Punkte der letzten %1 von %n Übung: %2</numerusform>
                <numerusform>Punkte der letzten %1 von %n Übungen: %2</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>mathdrill::ProgressExport</name>
        <message>
            <source>The learner is not in the file.</source>
            <translation>Das Kind steht nicht in der Datei.</translation>
        </message>
        <message>
            <source>Foundation Practising</source>
            <translation>Grundlagen üben</translation>
        </message>
        <message>
            <source>Examination Hall</source>
            <translation>Prüfungssaal</translation>
        </message>
        <message>
            <source>Difficulty Practising</source>
            <translation>Knifflige Aufgaben</translation>
        </message>
        <message>
            <source>Learn my facts</source>
            <translation>Meine Aufgaben lernen</translation>
        </message>
        <message>
            <source>Easy</source>
            <translation>Leicht</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Schwer</translation>
        </message>
        <message>
            <source>Puzzles</source>
            <translation>Rätsel</translation>
        </message>
        <message>
            <source>Other question %1</source>
            <translation>Andere Aufgabe %1</translation>
        </message>
        <message>
            <source>Addition and subtraction</source>
            <translation>Plus und Minus</translation>
        </message>
        <message>
            <source>Multiplication and division</source>
            <translation>Mal und geteilt</translation>
        </message>
        <message>
            <source>All four operations</source>
            <translation>Alle vier Rechenarten</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Alle</translation>
        </message>
        <message>
            <source>Practice plan</source>
            <translation>Lernplan</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::ProgressWindow</name>
        <message>
            <source>Every pupil of your classes at a glance</source>
            <translation>Alle Kinder Ihrer Klassen auf einen Blick</translation>
        </message>
        <message>
            <source>My progress</source>
            <translation>Mein Fortschritt</translation>
        </message>
        <message>
            <source>My progress: %1</source>
            <translation>Mein Fortschritt: %1</translation>
        </message>
        <message>
            <source>%1 h %2 min</source>
            <translation>%1 Std. %2 Min.</translation>
        </message>
        <message>
            <source>Puzzles</source>
            <translation>Rätsel</translation>
        </message>
        <message>
            <source>Question kind %1</source>
            <translation>Aufgabenart %1</translation>
        </message>
        <message>
            <source>Export CSV</source>
            <translation>Als CSV exportieren</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Weak spot</source>
            <translation>Schwäche</translation>
        </message>
        <message>
            <source>Questions</source>
            <translation>Aufgaben</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Richtig</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Zeit</translation>
        </message>
        <message>
            <source>Share of the answers that were right</source>
            <translation>Anteil der richtigen Antworten</translation>
        </message>
        <message>
            <source>Average time per answer</source>
            <translation>Durchschnittliche Zeit pro Antwort</translation>
        </message>
        <message numerus="yes">
            <source>Days practised: %1    Current streak: %n day(s)    Exercises: %2
Questions answered: %3    Time spent: %4</source>
            <translation>
                <numerusform>Übungstage: %1    Tage am Stück: %n    Übungen: %2
Beantwortete Aufgaben: %3    Übungszeit: %4</numerusform>
                <numerusform>Übungstage: %1    Tage am Stück: %n    Übungen: %2
Beantwortete Aufgaben: %3    Übungszeit: %4</numerusform>
            </translation>
        </message>
        <message>
            <source>Numbers %1</source>
            <translation>Zahlen %1</translation>
        </message>
        <message>
            <source>Nothing exported: progress is not being kept</source>
            <translation>Nichts exportiert: Der Fortschritt wird nicht gespeichert</translation>
        </message>
        <message>
            <source>CSV files (*.csv)</source>
            <translation>CSV-Dateien (*.csv)</translation>
        </message>
        <message>
            <source>Cancel the export</source>
            <translation>Export abbrechen</translation>
        </message>
        <message>
            <source>Learner</source>
            <translation>Spieler</translation>
        </message>
        <message>
            <source>%1 progress %2</source>
            <translation>%1 Fortschritt %2</translation>
        </message>
        <message>
            <source>Nothing exported: the progress file could not be read</source>
            <translation>Nichts exportiert: Die Fortschrittsdatei lässt sich nicht lesen</translation>
        </message>
        <message>
            <source>Nothing exported: %1 could not be written</source>
            <translation>Nichts exportiert: %1 ließ sich nicht schreiben</translation>
        </message>
        <message>
            <source>Nothing exported: the file could not be written</source>
            <translation>Nichts exportiert: Die Datei ließ sich nicht schreiben</translation>
        </message>
        <message>
            <source>Export cancelled: nothing was saved</source>
            <translation>Export abgebrochen: Nichts wurde gespeichert</translation>
        </message>
        <message>
            <source>Saved %1 in %2</source>
            <translation>%1 in %2 gespeichert</translation>
        </message>
        <message>
            <source>Saved in %1</source>
            <translation>In %1 gespeichert</translation>
        </message>
        <message>
            <source>Weak spots</source>
            <translation>Schwachstellen</translation>
        </message>
        <message>
            <source>Fluency &amp;check</source>
            <translation>&amp;Tempotest</translation>
        </message>
        <message>
            <source>Fluency check</source>
            <translation>Tempotest</translation>
        </message>
        <message>
            <source>A one-minute check of the basic facts, scored in digits correct per minute</source>
            <translation>Ein Ein-Minuten-Test der Grundaufgaben, gezählt in richtigen Ziffern pro Minute</translation>
        </message>
        <message>
            <source>&amp;Facts I know</source>
            <translation>&amp;Was ich auswendig kann</translation>
        </message>
        <message>
            <source>Facts I know</source>
            <translation>Was ich auswendig kann</translation>
        </message>
        <message>
            <source>Which basic facts you know by heart</source>
            <translation>Welche Grundaufgaben du auswendig kannst</translation>
        </message>
        <message>
            <source>C&amp;lass</source>
            <translation>K&amp;lasse</translation>
        </message>
        <message>
            <source>Class</source>
            <translation>Klasse</translation>
        </message>
        <message>
            <source>Every learner at a glance, for a parent (asks for the parent&apos;s PIN)</source>
            <translation>Alle Spieler auf einen Blick, für Eltern (fragt nach der Eltern-PIN)</translation>
        </message>
        <message>
            <source>Progress: %1 (to read only)</source>
            <translation>Fortschritt: %1 (nur zum Lesen)</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::PuzzlePanel</name>
        <message>
            <source>Puzzle %1, first answer</source>
            <translation>Rätsel %1, erste Antwort</translation>
        </message>
        <message>
            <source>Puzzle %1, second answer</source>
            <translation>Rätsel %1, zweite Antwort</translation>
        </message>
        <message>
            <source>Save the puzzles to print</source>
            <translation>Die Rätsel zum Drucken speichern</translation>
        </message>
        <message>
            <source>Clear all answers</source>
            <translation>Alle Antworten löschen</translation>
        </message>
        <message>
            <source>Puzzles in %1</source>
            <translation>Rätsel in %1</translation>
        </message>
        <message>
            <source>Difficulty Practising</source>
            <translation>Knifflige Aufgaben</translation>
        </message>
        <message>
            <source>Date: %1   Time: %2</source>
            <translation>Datum: %1   Uhrzeit: %2</translation>
        </message>
        <message>
            <source>Number limit: %1   Find the two missing numbers of each row.</source>
            <translation>Zahlen bis: %1   Finde in jeder Reihe die zwei fehlenden Zahlen.</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::QuestionCycle</name>
        <message>
            <source>Your answer</source>
            <translation>Deine Antwort</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::ResultsCard</name>
        <message>
            <source>My progress</source>
            <translation>Mein Fortschritt</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::ResultsHeading</name>
        <message>
            <source>Ready when you are!</source>
            <translation>Los geht’s, wenn du bereit bist!</translation>
        </message>
        <message>
            <source>Excellent!</source>
            <translation>Ausgezeichnet!</translation>
        </message>
        <message>
            <source>Well done!</source>
            <translation>Gut gemacht!</translation>
        </message>
        <message>
            <source>Good try! Keep practising.</source>
            <translation>Guter Versuch! Übe weiter.</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::SaveFile</name>
        <message>
            <source>%1: every name from %2 to %3 is taken</source>
            <translation>%1: Alle Namen von %2 bis %3 sind schon vergeben</translation>
        </message>
        <message>
            <source>%1 and %2</source>
            <translation>%1 und %2</translation>
        </message>
        <message>
            <source>Nothing was saved: the file could not be written.</source>
            <translation>Nichts wurde gespeichert: Die Datei konnte nicht geschrieben werden.</translation>
        </message>
        <message>
            <source>Nothing was saved: the files could not be written.</source>
            <translation>Nichts wurde gespeichert: Die Dateien konnten nicht geschrieben werden.</translation>
        </message>
        <message>
            <source>Not a plain file name: %1</source>
            <translation>Kein einfacher Dateiname: %1</translation>
        </message>
        <message>
            <source>Could not write</source>
            <translation>Konnte nicht schreiben:</translation>
        </message>
        <message>
            <source>Saved %1 in %2 instead</source>
            <translation>Stattdessen %1 in %2 gespeichert</translation>
        </message>
        <message>
            <source>Saved %1 in %2</source>
            <translation>%1 in %2 gespeichert</translation>
        </message>
        <message>
            <source>Saved in %1 instead</source>
            <translation>Stattdessen in %1 gespeichert</translation>
        </message>
        <message>
            <source>Saved in %1</source>
            <translation>In %1 gespeichert</translation>
        </message>
        <message>
            <source>Could not write %1</source>
            <translation>Konnte nicht schreiben: %1</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::SettingsPanel</name>
        <message>
            <source>Addition and subtraction</source>
            <translation>Plus und Minus</translation>
        </message>
        <message>
            <source>Multiplication and division</source>
            <translation>Mal und geteilt</translation>
        </message>
        <message>
            <source>All four operations</source>
            <translation>Alle vier Rechenarten</translation>
        </message>
        <message>
            <source>Other Questions</source>
            <translation>Andere Aufgaben</translation>
        </message>
        <message>
            <source>Show the Complete log</source>
            <translation>Alle Antworten zeigen</translation>
        </message>
        <message>
            <source>Show the Error log</source>
            <translation>Meine Fehler zeigen</translation>
        </message>
        <message>
            <source>Show the exercise history</source>
            <translation>Die Liste der Übungen zeigen</translation>
        </message>
        <message>
            <source>All: mix every kind</source>
            <translation>Alle: jede Art gemischt</translation>
        </message>
        <message>
            <source>Limit %1</source>
            <translation>Zahlen bis %1</translation>
        </message>
        <message>
            <source>User Defined limit</source>
            <translation>Eigene Grenze</translation>
        </message>
        <message>
            <source>Go: set your own limit</source>
            <translation>Los: eigene Grenze einstellen</translation>
        </message>
        <message>
            <source>OK: use this limit</source>
            <translation>OK: diese Grenze nehmen</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Easy</source>
            <translation>Leicht</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Schwer</translation>
        </message>
        <message>
            <source>10 minutes</source>
            <translation>10 Minuten</translation>
        </message>
        <message>
            <source>20 minutes</source>
            <translation>20 Minuten</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::StartWindow</name>
        <message>
            <source>Learn my facts</source>
            <translation>Meine Aufgaben lernen</translation>
        </message>
        <message>
            <source>Foundation Practising</source>
            <translation>Grundlagen üben</translation>
        </message>
        <message>
            <source>Examination Hall</source>
            <translation>Prüfungssaal</translation>
        </message>
        <message>
            <source>Difficulty Practising</source>
            <translation>Knifflige Aufgaben</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Hilfe</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Ende</translation>
        </message>
        <message>
            <source>My progress</source>
            <translation>Mein Fortschritt</translation>
        </message>
        <message>
            <source>mathdrill - Start menu</source>
            <translation>mathdrill - Startmenü</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::TrainingSession</name>
        <message>
            <source>No new question can be made (%1).</source>
            <translation>Es kann keine neue Aufgabe gemacht werden (%1).</translation>
        </message>
        <message>
            <source>The number limit %1 cannot be used: choose one from %2 to %3.</source>
            <translation>Die Zahlengrenze %1 geht nicht: Wähle eine von %2 bis %3.</translation>
        </message>
        <message>
            <source>No question can be made with these settings (%1).</source>
            <translation>Mit diesen Einstellungen kann keine Aufgabe gemacht werden (%1).</translation>
        </message>
        <message>
            <source>The puzzles cannot be made with this number limit (%1).</source>
            <translation>Mit dieser Zahlengrenze können keine Rätsel gemacht werden (%1).</translation>
        </message>
    </context>
    <context>
        <name>MistakeQuestions</name>
        <message>
            <source>No missed questions are due today: here are ordinary questions.</source>
            <translation>Heute gibt es keine Fehler zum Üben.</translation>
        </message>
    </context>
    <context>
        <name>PlannedQuestions</name>
        <message>
            <source>Questions from the practice plan, not from the kind chosen.</source>
            <translation>Aufgaben aus dem Lernplan, nicht aus der gewählten Art.</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::AnswerHint</name>
        <message>
            <source>Right answer: %1%2</source>
            <translation>Richtige Antwort: %1%2</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::ReviewWindow</name>
        <message>
            <source>Review</source>
            <translation>Rückblick</translation>
        </message>
        <message>
            <source>Your answers, marked</source>
            <translation>Deine Antworten, korrigiert</translation>
        </message>
        <message>
            <source>Let&apos;s look back</source>
            <translation>Schauen wir zurück</translation>
        </message>
        <message>
            <source>Question</source>
            <translation>Aufgabe</translation>
        </message>
        <message>
            <source>Your answer</source>
            <translation>Deine Antwort</translation>
        </message>
        <message>
            <source>Right answer</source>
            <translation>Lösung</translation>
        </message>
        <message>
            <source>%1 of %2 right</source>
            <translation>%1 von %2 richtig</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Save the marked paper to print</source>
            <translation>Die korrigierte Arbeit zum Drucken speichern</translation>
        </message>
    </context>
    <context>
        <name>practice</name>
        <message>
            <source>Learn my facts</source>
            <translation>Meine Aufgaben lernen</translation>
        </message>
        <message>
            <source>Practise my mistakes</source>
            <translation>Meine Fehler üben</translation>
        </message>
    </context>
    <context>
        <name>local numbers</name>
        <message>
            <source>%1%</source>
            <comment>a share in percent</comment>
            <translation>%1 %</translation>
        </message>
        <message>
            <source>%1 s</source>
            <comment>seconds</comment>
            <translation>%1 s</translation>
        </message>
        <message>
            <source>d MMM</source>
            <comment>day and month on a chart&apos;s time axis</comment>
            <translation>d. MMM</translation>
        </message>
        <message>
            <source>MMM yyyy</source>
            <comment>month and year on a chart&apos;s time axis</comment>
            <translation>MMM yyyy</translation>
        </message>
    </context>
    <context>
        <name>operator signs</name>
        <message>
            <source>×</source>
            <comment>multiplication, as schools write it</comment>
            <translation>·</translation>
        </message>
        <message>
            <source>÷</source>
            <comment>division, as schools write it</comment>
            <translation>:</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::PracticePanel</name>
        <message>
            <source>Practice plan</source>
            <translation>Lernplan</translation>
        </message>
        <message>
            <source>Tables (X /):</source>
            <translation>Einmaleins (· :):</translation>
        </message>
        <message>
            <source>Operations:</source>
            <translation>Rechenarten:</translation>
        </message>
        <message>
            <source>First number (+ -) from</source>
            <translation>Erste Zahl (+ -) von</translation>
        </message>
        <message>
            <source>The first number of an addition, the number taken away in a subtraction</source>
            <translation>Die erste Zahl einer Addition, die abgezogene Zahl einer Subtraktion</translation>
        </message>
        <message>
            <source>Second number from</source>
            <translation>Zweite Zahl von</translation>
        </message>
        <message>
            <source>The second number of an addition, the answer of a subtraction or a division, the number a table is multiplied by</source>
            <translation>Die zweite Zahl einer Addition, das Ergebnis einer Subtraktion oder Division, die Zahl, mit der eine Reihe malgenommen wird</translation>
        </message>
        <message>
            <source>to</source>
            <translation>bis</translation>
        </message>
        <message>
            <source>Use this practice</source>
            <translation>Diesen Lernplan verwenden</translation>
        </message>
        <message>
            <source>Learning aids</source>
            <translation>Lernhilfen</translation>
        </message>
        <message>
            <source>Show the right answer after a mistake</source>
            <translation>Nach einem Fehler die richtige Antwort zeigen</translation>
        </message>
        <message>
            <source>Review a marked paper or puzzles</source>
            <translation>Korrigierte Arbeit oder Rätsel nachsehen</translation>
        </message>
        <message>
            <source>Not in use: </source>
            <translation>Nicht in Gebrauch: </translation>
        </message>
        <message>
            <source>A saved choice could not be read, so its default is shown.</source>
            <translation>Eine gespeicherte Wahl war nicht lesbar, darum steht hier ihr Standardwert.</translation>
        </message>
        <message>
            <source>Practice plan: first number from</source>
            <translation>Lernplan: erste Zahl von</translation>
        </message>
        <message>
            <source>Practice plan: first number to</source>
            <translation>Lernplan: erste Zahl bis</translation>
        </message>
        <message>
            <source>Practice plan: second number from</source>
            <translation>Lernplan: zweite Zahl von</translation>
        </message>
        <message>
            <source>Practice plan: second number to</source>
            <translation>Lernplan: zweite Zahl bis</translation>
        </message>
        <message>
            <source>X</source>
            <translation>·</translation>
        </message>
        <message>
            <source>/</source>
            <translation>:</translation>
        </message>
        <message>
            <source>The first number is kept from 1 to 1000.</source>
            <translation>Die erste Zahl bleibt zwischen 1 und 1000.</translation>
        </message>
        <message>
            <source>The first number&apos;s range was turned round.</source>
            <translation>Von und bis der ersten Zahl wurden getauscht.</translation>
        </message>
        <message>
            <source>The second number is kept from 1 to 1000.</source>
            <translation>Die zweite Zahl bleibt zwischen 1 und 1000.</translation>
        </message>
        <message>
            <source>The second number&apos;s range was turned round.</source>
            <translation>Von und bis der zweiten Zahl wurden getauscht.</translation>
        </message>
        <message>
            <source>Only the tables from 2 to 12 are kept.</source>
            <translation>Nur das Einmaleins von 2 bis 12 bleibt.</translation>
        </message>
        <message>
            <source>Pick at least one operation.</source>
            <translation>Wähle mindestens eine Rechenart.</translation>
        </message>
        <message>
            <source>Pick at least one times table for X and /.</source>
            <translation>Wähle für · und : mindestens eine Einmaleins-Reihe.</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::App</name>
        <message numerus="yes">
            <source>%n exercise(s) could not be saved yet: they will be saved at the next start.</source>
            <translation>
                <numerusform>%n Übung ist noch nicht gespeichert: Sie wird beim nächsten Start gespeichert.</numerusform>
                <numerusform>%n Übungen sind noch nicht gespeichert: Sie werden beim nächsten Start gespeichert.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>mathdrill::ExerciseAnnouncements</name>
        <message>
            <source>Right. Score: %1</source>
            <translation>Richtig. Punkte: %1</translation>
        </message>
        <message>
            <source>Wrong. Score: %1</source>
            <translation>Falsch. Punkte: %1</translation>
        </message>
        <message>
            <source>Wrong. %1. Score: %2</source>
            <translation>Falsch. %1. Punkte: %2</translation>
        </message>
        <message>
            <source>Paper marked: %1 of %2 right. Score: %3.</source>
            <translation>Arbeit korrigiert: %1 von %2 richtig. Punkte: %3.</translation>
        </message>
        <message>
            <source>Puzzles marked: %1 of %2 right. Score: %3.</source>
            <translation>Rätsel korrigiert: %1 von %2 richtig. Punkte: %3.</translation>
        </message>
        <message>
            <source>Exercise over. Questions answered: %1. Right: %2. Wrong: %3. Score: %4.</source>
            <translation>Übung beendet. Beantwortet: %1. Richtig: %2. Fehler: %3. Punkte: %4.</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::SpokenValues</name>
        <message>
            <source>Limit</source>
            <translation>Zahlengrenze</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>Questions answered</source>
            <translation>Beantwortet</translation>
        </message>
        <message>
            <source>Wrong</source>
            <translation>Fehler</translation>
        </message>
        <message>
            <source>Exercise number</source>
            <translation>Übungsnummer</translation>
        </message>
        <message>
            <source>Score</source>
            <translation>Punkte</translation>
        </message>
        <message>
            <source>Clock</source>
            <translation>Uhr</translation>
        </message>
        <message>
            <source>Start time</source>
            <translation>Beginn</translation>
        </message>
        <message>
            <source>End time</source>
            <translation>Schluss</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::QuestionReader</name>
        <message>
            <source>Reading aloud needs a speech engine (speech-dispatcher or flite)</source>
            <translation>Zum Vorlesen wird eine Sprachausgabe gebraucht (speech-dispatcher oder flite)</translation>
        </message>
        <message>
            <source>Reading aloud needs a sound output, and none was found</source>
            <translation>Zum Vorlesen wird eine Tonausgabe gebraucht, aber keine wurde gefunden</translation>
        </message>
        <message>
            <source>Reading aloud has no voice for this language</source>
            <translation>Zum Vorlesen gibt es keine Stimme in dieser Sprache</translation>
        </message>
        <message>
            <source>Reading aloud: the speech engine does not answer</source>
            <translation>Vorlesen: Die Sprachausgabe antwortet nicht</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::LearnWindow</name>
        <message>
            <source>Learn my facts</source>
            <translation>Meine Aufgaben lernen</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Your answer</source>
            <translation>Deine Antwort</translation>
        </message>
        <message>
            <source>Time left to answer</source>
            <translation>Zeit zum Antworten</translation>
        </message>
        <message>
            <source>Lesson time left: %1</source>
            <translation>Übrige Zeit: %1</translation>
        </message>
        <message>
            <source>Look: %1. Remember it!</source>
            <translation>Schau: %1. Merk es dir!</translation>
        </message>
        <message>
            <source>Now type the answer from memory and press Enter.</source>
            <translation>Tippe jetzt die Antwort aus dem Kopf und drücke Enter.</translation>
        </message>
        <message>
            <source>Well done!</source>
            <translation>Gut gemacht!</translation>
        </message>
        <message>
            <source>Facts learned: %1</source>
            <translation>Neu gelernt: %1</translation>
        </message>
        <message>
            <source>Facts reviewed: %1</source>
            <translation>Wiederholt: %1</translation>
        </message>
        <message>
            <source>Time: %1</source>
            <translation>Zeit: %1</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::FactModelView</name>
        <message>
            <source>A picture of the fact</source>
            <translation>Ein Bild der Aufgabe</translation>
        </message>
        <message>
            <source>Number line: from %1, %2 hops to %3</source>
            <translation>Zahlenstrahl: von %1 aus %2 Sprünge bis %3</translation>
        </message>
        <message>
            <source>Number line: from %1, %2 hops back to %3</source>
            <translation>Zahlenstrahl: von %1 aus %2 Sprünge zurück bis %3</translation>
        </message>
        <message numerus="yes">
            <source>%n row(s) of %1 dots: %2 dots</source>
            <translation>
                <numerusform>%n Reihe mit %1 Punkten: %2 Punkte</numerusform>
                <numerusform>%n Reihen mit %1 Punkten: %2 Punkte</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%1 dots in %n row(s): %2 in each row</source>
            <translation>
                <numerusform>%1 Punkte in %n Reihe: %2 in jeder Reihe</numerusform>
                <numerusform>%1 Punkte in %n Reihen: %2 in jeder Reihe</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>No dots: %n row(s) of %1</source>
            <translation>
                <numerusform>Keine Punkte: %n Reihe mit %1</numerusform>
                <numerusform>Keine Punkte: %n Reihen mit %1</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>mathdrill::FluencyChart</name>
        <message numerus="yes">
            <source>%n minute(s)</source>
            <translation>
                <numerusform>%n Minute</numerusform>
                <numerusform>%n Minuten</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 to %2 (ages %3)</source>
            <translation>%1 bis %2 (Alter %3)</translation>
        </message>
        <message>
            <source>Addition</source>
            <translation>Addition</translation>
        </message>
        <message>
            <source>Subtraction</source>
            <translation>Subtraktion</translation>
        </message>
        <message>
            <source>Multiplication</source>
            <translation>Multiplikation</translation>
        </message>
        <message>
            <source>Division</source>
            <translation>Division</translation>
        </message>
        <message>
            <source>Fluency checks: %1</source>
            <translation>Tempotests: %1</translation>
        </message>
        <message>
            <source>Usual range in digits correct per minute: %1</source>
            <translation>Üblicher Bereich in richtigen Ziffern pro Minute: %1</translation>
        </message>
        <message>
            <source>Goal: %1 digits correct per minute</source>
            <translation>Ziel: %1 richtige Ziffern pro Minute</translation>
        </message>
        <message>
            <source>No fluency check yet</source>
            <translation>Noch kein Tempotest</translation>
        </message>
        <message>
            <source>%1: %2 digits correct per minute, %3</source>
            <translation>%1: %2 richtige Ziffern pro Minute, %3</translation>
        </message>
        <message>
            <source>Usual range, ages %1</source>
            <translation>Üblicher Bereich, Alter %1</translation>
        </message>
        <message>
            <source>Digits correct per minute</source>
            <translation>Richtige Ziffern pro Minute</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Datum</translation>
        </message>
        <message>
            <source>Goal %1</source>
            <translation>Ziel %1</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::FluencyWindow</name>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Fluency check</source>
            <translation>Tempotest</translation>
        </message>
        <message>
            <source>Which facts?</source>
            <translation>Welche Aufgaben?</translation>
        </message>
        <message>
            <source>How long?</source>
            <translation>Wie lange?</translation>
        </message>
        <message>
            <source>1 minute</source>
            <translation>1 Minute</translation>
        </message>
        <message>
            <source>2 minutes</source>
            <translation>2 Minuten</translation>
        </message>
        <message>
            <source>Start (F5)</source>
            <translation>Start (F5)</translation>
        </message>
        <message>
            <source>Start the fluency check</source>
            <translation>Tempotest starten</translation>
        </message>
        <message>
            <source>First a short warm-up: you type ten numbers, so that your typing time is not counted as thinking time.</source>
            <translation>Zuerst kurz aufwärmen: Du tippst zehn Zahlen, damit deine Tippzeit nicht als Denkzeit zählt.</translation>
        </message>
        <message>
            <source>For a parent</source>
            <translation>Für Eltern</translation>
        </message>
        <message>
            <source>Age of the learner</source>
            <translation>Alter des Kindes</translation>
        </message>
        <message>
            <source>not set</source>
            <translation>nicht gesetzt</translation>
        </message>
        <message>
            <source>Time to know a fact (seconds)</source>
            <translation>Zeit für eine gewusste Aufgabe (Sekunden)</translation>
        </message>
        <message>
            <source>from the age</source>
            <translation>nach Alter</translation>
        </message>
        <message>
            <source>Goal (digits correct per minute)</source>
            <translation>Ziel (richtige Ziffern pro Minute)</translation>
        </message>
        <message>
            <source>top of the range</source>
            <translation>oberes Ende des Bereichs</translation>
        </message>
        <message>
            <source>Warm-up: type the number you see, then press Enter</source>
            <translation>Aufwärmen: Tippe die Zahl, die du siehst, dann drücke Enter</translation>
        </message>
        <message>
            <source>The number you see</source>
            <translation>Die Zahl, die du siehst</translation>
        </message>
        <message>
            <source>Time left</source>
            <translation>Restzeit</translation>
        </message>
        <message>
            <source>Your answer</source>
            <translation>Deine Antwort</translation>
        </message>
        <message>
            <source>Type the answer and press Enter. Press Enter on an empty box to skip a fact.</source>
            <translation>Tippe die Antwort und drücke Enter. Mit Enter im leeren Feld überspringst du eine Aufgabe.</translation>
        </message>
        <message>
            <source>Another check</source>
            <translation>Noch ein Test</translation>
        </message>
        <message numerus="yes">
            <source>%n digit(s) correct per minute</source>
            <translation>
                <numerusform>%n richtige Ziffer pro Minute</numerusform>
                <numerusform>%n richtige Ziffern pro Minute</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 answered, %2 right, in %3 seconds</source>
            <translation>%1 beantwortet, %2 richtig, in %3 Sekunden</translation>
        </message>
        <message>
            <source>This check could not be kept: progress is not being kept.</source>
            <translation>Dieser Test konnte nicht gespeichert werden: Der Fortschritt wird nicht gespeichert.</translation>
        </message>
        <message>
            <source>Fluency check: %1</source>
            <translation>Tempotest: %1</translation>
        </message>
        <message>
            <source>Number %1 of %2</source>
            <translation>Zahl %1 von %2</translation>
        </message>
        <message>
            <source>Type %1</source>
            <translation>Tippe %1</translation>
        </message>
        <message>
            <source>Your checks: %1</source>
            <translation>Deine Tests: %1</translation>
        </message>
        <message>
            <source>Typing speed not measured yet: %1 ms a digit is assumed.</source>
            <translation>Tippgeschwindigkeit noch nicht gemessen: %1 ms pro Ziffer werden angenommen.</translation>
        </message>
        <message>
            <source>Typing speed: %1 ms a digit, measured %2.</source>
            <translation>Tippgeschwindigkeit: %1 ms pro Ziffer, gemessen am %2.</translation>
        </message>
        <message>
            <source>A fact counts as known within %1 s.</source>
            <translation>Eine Aufgabe gilt als gewusst innerhalb von %1 s.</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::StoreUpgradeWindow</name>
        <message>
            <source>Updating the progress file</source>
            <translation>Die Fortschrittsdatei wird aktualisiert</translation>
        </message>
        <message>
            <source>Progress of the update</source>
            <translation>Fortschritt der Aktualisierung</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::MasteryWindow</name>
        <message>
            <source>Basic facts</source>
            <translation>Grundaufgaben</translation>
        </message>
        <message>
            <source>Basic facts: %1</source>
            <translation>Grundaufgaben: %1</translation>
        </message>
        <message>
            <source>Basic facts %1</source>
            <translation>Grundaufgaben %1</translation>
        </message>
        <message>
            <source>Addition</source>
            <translation>Plusaufgaben</translation>
        </message>
        <message>
            <source>Subtraction</source>
            <translation>Minusaufgaben</translation>
        </message>
        <message>
            <source>Multiplication</source>
            <translation>Malaufgaben</translation>
        </message>
        <message>
            <source>Division</source>
            <translation>Geteiltaufgaben</translation>
        </message>
        <message>
            <source>Rows: the first number. Columns: the second number.</source>
            <translation>Zeilen: die erste Zahl. Spalten: die zweite Zahl.</translation>
        </message>
        <message>
            <source>Rows: the number taken away. Columns: the difference.</source>
            <translation>Zeilen: die Zahl, die abgezogen wird. Spalten: das Ergebnis.</translation>
        </message>
        <message>
            <source>Rows: the divisor. Columns: the quotient.</source>
            <translation>Zeilen: die Zahl, durch die geteilt wird. Spalten: das Ergebnis.</translation>
        </message>
        <message>
            <source>%1 of %2 addition facts fluent</source>
            <translation>%1 von %2 Plusaufgaben sicher</translation>
        </message>
        <message>
            <source>%1 of %2 subtraction facts fluent</source>
            <translation>%1 von %2 Minusaufgaben sicher</translation>
        </message>
        <message>
            <source>%1 of %2 multiplication facts fluent</source>
            <translation>%1 von %2 Malaufgaben sicher</translation>
        </message>
        <message>
            <source>%1 of %2 division facts fluent</source>
            <translation>%1 von %2 Geteiltaufgaben sicher</translation>
        </message>
        <message>
            <source>typing time taken off: %1 s a digit, not measured yet</source>
            <translation>Tippzeit abgezogen: %1 s je Ziffer, noch nicht gemessen</translation>
        </message>
        <message>
            <source>typing time taken off: %1 s a digit, as measured</source>
            <translation>Tippzeit abgezogen: %1 s je Ziffer, gemessen</translation>
        </message>
        <message>
            <source>Fluent: right on two different days, the last three answers right, and their middle time %1 s or less (%2).</source>
            <translation>Sicher: an zwei verschiedenen Tagen richtig, die letzten drei Antworten richtig und ihre mittlere Zeit höchstens %1 s (%2).</translation>
        </message>
        <message>
            <source>Key: %1, %2, %3</source>
            <translation>Legende: %1, %2, %3</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>&amp;Print</source>
            <translation>&amp;Drucken</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Drucken</translation>
        </message>
        <message>
            <source>Save the four grids on one page to print (PDF)</source>
            <translation>Die vier Tabellen auf einer Seite zum Drucken speichern (PDF)</translation>
        </message>
        <message>
            <source>Point at a fact, or move to it with the arrow keys, to see your answers.</source>
            <translation>Zeig auf eine Aufgabe oder geh mit den Pfeiltasten hin, um deine Antworten zu sehen.</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::MasteryTable</name>
        <message>
            <source>not seen</source>
            <translation>noch nicht geübt</translation>
        </message>
        <message>
            <source>learning</source>
            <translation>wird geübt</translation>
        </message>
        <message>
            <source>fluent</source>
            <translation>sicher</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>Not answered yet</source>
            <translation>Noch nicht beantwortet</translation>
        </message>
        <message>
            <source>Answered: %1, right: %2%, median time: %3 s, last seen: %4</source>
            <translation>Beantwortet: %1, richtig: %2 %, mittlere Zeit: %3 s, zuletzt: %4</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::ClassTable</name>
        <message>
            <source>Learner</source>
            <translation>Spieler</translation>
        </message>
        <message>
            <source>Exercises this week</source>
            <translation>Übungen diese Woche</translation>
        </message>
        <message>
            <source>Minutes this week</source>
            <translation>Minuten diese Woche</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Richtig</translation>
        </message>
        <message>
            <source>Facts fluent</source>
            <translation>Aufgaben sicher</translation>
        </message>
        <message>
            <source>Weakest kind</source>
            <translation>Größte Schwäche</translation>
        </message>
        <message>
            <source>Last seen</source>
            <translation>Zuletzt geübt</translation>
        </message>
        <message>
            <source>Right (%)</source>
            <translation>Richtig (%)</translation>
        </message>
        <message>
            <source>Facts fluent (of %1)</source>
            <translation>Aufgaben sicher (von %1)</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%1 von %2</translation>
        </message>
        <message>
            <source>Never</source>
            <translation>Noch nie</translation>
        </message>
        <message>
            <source>Today</source>
            <translation>Heute</translation>
        </message>
        <message>
            <source>Yesterday</source>
            <translation>Gestern</translation>
        </message>
        <message>
            <source>Enter: the progress of %1, to read only</source>
            <translation>Eingabetaste: der Fortschritt von %1, nur zum Lesen</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::ClassWindow</name>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>This week: today, %1</source>
            <translation>Diese Woche: heute, %1</translation>
        </message>
        <message>
            <source>This week: from %1 to today, %2</source>
            <translation>Diese Woche: von %1 bis heute, %2</translation>
        </message>
        <message>
            <source>Class</source>
            <translation>Klasse</translation>
        </message>
        <message>
            <source>A row per learner. Enter on a row: that learner&apos;s progress, to read only.</source>
            <translation>Eine Zeile pro Spieler. Eingabetaste auf einer Zeile: der Fortschritt dieses Spielers, nur zum Lesen.</translation>
        </message>
        <message>
            <source>&amp;Print</source>
            <translation>&amp;Drucken</translation>
        </message>
        <message>
            <source>Save the class on one page to print (PDF)</source>
            <translation>Die Klasse auf einer Seite zum Drucken speichern (PDF)</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Drucken</translation>
        </message>
        <message>
            <source>&amp;Export CSV</source>
            <translation>Als CSV &amp;exportieren</translation>
        </message>
        <message>
            <source>Save the class as a table for a spreadsheet (CSV)</source>
            <translation>Die Klasse als Tabelle für eine Tabellenkalkulation speichern (CSV)</translation>
        </message>
        <message>
            <source>Export CSV</source>
            <translation>Als CSV exportieren</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>The class view is for grown-ups. Choose a parent&apos;s PIN of 4 to 12 digits and type it twice; it will be asked each time the class view opens.</source>
            <translation>Die Klassenansicht ist für Erwachsene. Bitte eine Eltern-PIN mit 4 bis 12 Ziffern wählen und zweimal eingeben; sie wird bei jedem Öffnen der Klassenansicht abgefragt.</translation>
        </message>
        <message>
            <source>The class view is for grown-ups. Type the parent&apos;s PIN.</source>
            <translation>Die Klassenansicht ist für Erwachsene. Bitte die Eltern-PIN eingeben.</translation>
        </message>
        <message>
            <source>&amp;New PIN:</source>
            <translation>&amp;Neue PIN:</translation>
        </message>
        <message>
            <source>&amp;PIN:</source>
            <translation>&amp;PIN:</translation>
        </message>
        <message>
            <source>&amp;Same PIN again:</source>
            <translation>&amp;Dieselbe PIN noch einmal:</translation>
        </message>
        <message>
            <source>New PIN</source>
            <translation>Neue PIN</translation>
        </message>
        <message>
            <source>PIN</source>
            <translation>PIN</translation>
        </message>
        <message>
            <source>Same PIN again</source>
            <translation>Dieselbe PIN noch einmal</translation>
        </message>
        <message>
            <source>A PIN is 4 to 12 digits.</source>
            <translation>Eine PIN hat 4 bis 12 Ziffern.</translation>
        </message>
        <message>
            <source>The two PINs are not the same. Type the new PIN twice again.</source>
            <translation>Die beiden PINs sind nicht gleich. Bitte die neue PIN noch einmal zweimal eingeben.</translation>
        </message>
        <message>
            <source>The PIN could not be kept: the settings file cannot be written.</source>
            <translation>Die PIN konnte nicht gespeichert werden: Die Einstellungsdatei lässt sich nicht schreiben.</translation>
        </message>
        <message>
            <source>Wrong PIN. Wait a moment, then try again.</source>
            <translation>Falsche PIN. Bitte einen Moment warten und es dann noch einmal versuchen.</translation>
        </message>
        <message>
            <source>Wrong PIN. Try again.</source>
            <translation>Falsche PIN. Bitte noch einmal versuchen.</translation>
        </message>
        <message>
            <source>Class %1</source>
            <translation>Klasse %1</translation>
        </message>
    </context>
</TS>
