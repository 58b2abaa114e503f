<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
    <context>
        <name>ProgressStore</name>
        <message>
            <source>A teacher&apos;s login: the class is shown, and exercises played here are not kept.</source>
            <translation>Session d&apos;enseignant : la classe est affichée, et les exercices joués ici ne sont pas enregistrés.</translation>
        </message>
        <message>
            <source>Progress is not kept: %1 is not a file.</source>
            <translation>Ta progression n&apos;est pas enregistrée : %1 n&apos;est pas un fichier.</translation>
        </message>
        <message>
            <source>Progress is not kept: its folder cannot be made.</source>
            <translation>Ta progression n&apos;est pas enregistrée : son dossier ne peut pas être créé.</translation>
        </message>
        <message>
            <source>Progress is not kept: SQLite support is missing.</source>
            <translation>Ta progression n&apos;est pas enregistrée : la prise en charge de SQLite manque.</translation>
        </message>
        <message>
            <source>Progress is not kept: PostgreSQL support is missing.</source>
            <translation>Ta progression n&apos;est pas enregistrée : la prise en charge de PostgreSQL manque.</translation>
        </message>
        <message>
            <source>Progress is not kept: the school&apos;s server does not answer.</source>
            <translation>Ta progression n&apos;est pas enregistrée : le serveur de l&apos;école ne répond pas.</translation>
        </message>
        <message>
            <source>Progress is not kept: this login is not on the school&apos;s roll.</source>
            <translation>Ta progression n&apos;est pas enregistrée : cet identifiant n&apos;est pas sur la liste de l&apos;école.</translation>
        </message>
        <message>
            <source>Progress is not kept: the school&apos;s database is not of this version of mathdrill.</source>
            <translation>Ta progression n&apos;est pas enregistrée : la base de données de l&apos;école n&apos;est pas de cette version de mathdrill.</translation>
        </message>
        <message>
            <source>Progress will be saved later: the school&apos;s server does not answer.</source>
            <translation>Ta progression sera enregistrée plus tard : le serveur de l&apos;école ne répond pas.</translation>
        </message>
        <message>
            <source>Progress will be saved later: the school&apos;s server refused it.</source>
            <translation>Ta progression sera enregistrée plus tard : le serveur de l&apos;école l&apos;a refusée.</translation>
        </message>
        <message>
            <source>Progress is not kept: the progress file is in use by another program.</source>
            <translation>Ta progression n&apos;est pas enregistrée : un autre programme utilise le fichier de progression.</translation>
        </message>
        <message>
            <source>Progress is not kept: the progress file is read-only.</source>
            <translation>Ta progression n&apos;est pas enregistrée : le fichier de progression est en lecture seule.</translation>
        </message>
        <message>
            <source>Progress is not kept: the disk is full.</source>
            <translation>Ta progression n&apos;est pas enregistrée : le disque est plein.</translation>
        </message>
        <message>
            <source>Progress is not kept: the progress file cannot be opened.</source>
            <translation>Ta progression n&apos;est pas enregistrée : le fichier de progression ne peut pas être ouvert.</translation>
        </message>
        <message>
            <source>Progress will be saved later: the progress file is busy.</source>
            <translation>Ta progression sera enregistrée plus tard : le fichier de progression est occupé.</translation>
        </message>
        <message>
            <source>Progress will be saved later: the disk is full.</source>
            <translation>Ta progression sera enregistrée plus tard : le disque est plein.</translation>
        </message>
        <message>
            <source>Progress will be saved later: the progress file is read-only.</source>
            <translation>Ta progression sera enregistrée plus tard : le fichier de progression est en lecture seule.</translation>
        </message>
        <message>
            <source>Progress will be saved later: the progress file cannot be written.</source>
            <translation>Ta progression sera enregistrée plus tard : le fichier de progression ne peut pas être écrit.</translation>
        </message>
        <message>
            <source>Progress is not kept: %1 belongs to another program.</source>
            <translation>Ta progression n&apos;est pas enregistrée : %1 appartient à un autre programme.</translation>
        </message>
        <message>
            <source>Progress is not kept: the progress file is from a newer mathdrill.</source>
            <translation>Ta progression n&apos;est pas enregistrée : le fichier de progression vient d&apos;un mathdrill plus récent.</translation>
        </message>
        <message>
            <source>Progress is not kept: the progress file cannot be read.</source>
            <translation>Ta progression n&apos;est pas enregistrée : le fichier de progression ne peut pas être lu.</translation>
        </message>
        <message>
            <source>Progress is not kept: the progress file is damaged and cannot be moved.</source>
            <translation>Ta progression n&apos;est pas enregistrée : le fichier de progression est abîmé et ne peut pas être déplacé.</translation>
        </message>
        <message>
            <source>The progress file was damaged; it was kept as %1 and a new one started.</source>
            <translation>Le fichier de progression était abîmé ; il a été gardé sous le nom %1 et un nouveau a été commencé.</translation>
        </message>
        <message>
            <source>Progress cannot be read just now.</source>
            <translation>La progression ne peut pas être lue pour le moment.</translation>
        </message>
        <message>
            <source>Progress is not kept: the disk is too full to bring the progress file up to date.</source>
            <translation>Ta progression n&apos;est pas enregistrée : le disque est trop plein pour mettre à jour le fichier de progression.</translation>
        </message>
        <message>
            <source>Progress is not kept: the progress file could not be brought up to date; it was left as it was.</source>
            <translation>Ta progression n&apos;est pas enregistrée : le fichier de progression n&apos;a pas pu être mis à jour ; il a été laissé tel quel.</translation>
        </message>
        <message>
            <source>Counting the answers to each basic fact</source>
            <translation>Comptage des réponses pour chaque calcul des tables</translation>
        </message>
    </context>
    <context>
        <name>ViewSizeMenu</name>
        <message>
            <source>Fit the screen</source>
            <translation>Adapter à l&apos;écran</translation>
        </message>
        <message>
            <source>%1 %</source>
            <translation>%1 %</translation>
        </message>
        <message>
            <source>View size</source>
            <translation>Taille des fenêtres</translation>
        </message>
    </context>
    <context>
        <name>artwork</name>
        <message>
            <source>x ÷</source>
            <translation>× :</translation>
        </message>
        <message>
            <source>+ - x ÷</source>
            <translation>+ - × :</translation>
        </message>
        <message>
            <source>Achievement List</source>
            <translation>Liste des exercices</translation>
        </message>
        <message>
            <source>Achievement List View</source>
            <translation>Liste des exercices</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Tout</translation>
        </message>
        <message>
            <source>Answer</source>
            <translation>Réponse</translation>
        </message>
        <message>
            <source>Choose a topic on the left to read about it.</source>
            <translation>Choisis un sujet à gauche pour en savoir plus.</translation>
        </message>
        <message>
            <source>Choose your settings,</source>
            <translation>Choisis tes réglages,</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Effacer</translation>
        </message>
        <message>
            <source>Clock</source>
            <translation>Heure</translation>
        </message>
        <message>
            <source>Complete</source>
            <translation>Réponses</translation>
        </message>
        <message>
            <source>Complete Number</source>
            <translation>Réponses</translation>
        </message>
        <message>
            <source>Difficulty</source>
            <translation>Niveau</translation>
        </message>
        <message>
            <source>Difficulty Practising</source>
            <translation>Défis de calcul</translation>
        </message>
        <message>
            <source>Easy</source>
            <translation>Facile</translation>
        </message>
        <message>
            <source>End Time</source>
            <translation>Fin</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Erreurs</translation>
        </message>
        <message>
            <source>Error Number</source>
            <translation>Erreurs</translation>
        </message>
        <message>
            <source>Examination Hall</source>
            <translation>Salle d&apos;examen</translation>
        </message>
        <message>
            <source>Examination Paper</source>
            <translation>Feuille d&apos;examen</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Fin</translation>
        </message>
        <message>
            <source>Find the missing numbers</source>
            <translation>Trouve les nombres cachés</translation>
        </message>
        <message>
            <source>Find the two missing numbers</source>
            <translation>Trouve les deux nombres cachés</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Police</translation>
        </message>
        <message>
            <source>Foundation Practising</source>
            <translation>Exercices de base</translation>
        </message>
        <message>
            <source>Go</source>
            <translation>Hop</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Difficile</translation>
        </message>
        <message>
            <source>Have fun with numbers!</source>
            <translation>Joue avec les nombres !</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Aide</translation>
        </message>
        <message>
            <source>How to play</source>
            <translation>Comment jouer</translation>
        </message>
        <message>
            <source>How to start?</source>
            <translation>Pour commencer</translation>
        </message>
        <message>
            <source>Menu</source>
            <translation>Menu</translation>
        </message>
        <message>
            <source>Number Options</source>
            <translation>Nombres</translation>
        </message>
        <message>
            <source>Of Mathematics</source>
            <translation>de mathématiques</translation>
        </message>
        <message>
            <source>Other Questions</source>
            <translation>Autres calculs</translation>
        </message>
        <message>
            <source>Practise my mistakes</source>
            <translation>Revoir mes erreurs</translation>
        </message>
        <message>
            <source>Questions Scheme</source>
            <translation>Calculs</translation>
        </message>
        <message>
            <source>Questions? Ask us:</source>
            <translation>Des questions ?</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Prêt</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>En cours</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Garder</translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>Durée</translation>
        </message>
        <message>
            <source>Score</source>
            <translation>Points</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Commencer</translation>
        </message>
        <message>
            <source>Start Time</source>
            <translation>Début</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Arrêter</translation>
        </message>
        <message>
            <source>Support</source>
            <translation>Plus d&apos;aide</translation>
        </message>
        <message>
            <source>The Difficulty</source>
            <translation>Défis</translation>
        </message>
        <message>
            <source>The Foundation</source>
            <translation>Exercices</translation>
        </message>
        <message>
            <source>Type the answer and press Enter.</source>
            <translation>Écris le résultat et appuie sur Entrée.</translation>
        </message>
        <message>
            <source>User Defined</source>
            <translation>Au choix</translation>
        </message>
        <message>
            <source>View Options</source>
            <translation>Affichage</translation>
        </message>
        <message>
            <source>Your question</source>
            <translation>Ton calcul</translation>
        </message>
        <message>
            <source>choose one:</source>
            <translation>choisis :</translation>
        </message>
        <message>
            <source>then press Start!</source>
            <translation>puis appuie sur Commencer !</translation>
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
            <translation>de base</translation>
        </message>
        <message>
            <source>Practising</source>
            <comment>help-topic-difficulty</comment>
            <translation>de calcul</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::ExerciseLifecycle</name>
        <message>
            <source>Start</source>
            <translation>Commencer</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Arrêter</translation>
        </message>
        <message>
            <source>Back to the menu</source>
            <translation>Retour au menu</translation>
        </message>
        <message>
            <source>An exercise is running</source>
            <translation>Un exercice est en cours</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Prêt</translation>
        </message>
        <message>
            <source>%1: off</source>
            <translation>%1 : désactivé</translation>
        </message>
        <message>
            <source>Stars: %1</source>
            <translation>Étoiles : %1</translation>
        </message>
        <message>
            <source>Time left: %1:%2</source>
            <translation>Temps restant : %1:%2</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::FoundationWindow</name>
        <message>
            <source>Read aloud</source>
            <translation>Lire à voix haute</translation>
        </message>
        <message>
            <source>Read each question aloud</source>
            <translation>Lire chaque calcul à voix haute</translation>
        </message>
        <message>
            <source>Sound off</source>
            <translation>Son coupé</translation>
        </message>
        <message>
            <source>Sound on</source>
            <translation>Son activé</translation>
        </message>
        <message>
            <source>mathdrill - Foundation Practising</source>
            <translation>mathdrill - Exercices de base</translation>
        </message>
        <message>
            <source>mathdrill - Examination Hall</source>
            <translation>mathdrill - Salle d&apos;examen</translation>
        </message>
        <message>
            <source>mathdrill - Difficulty Practising</source>
            <translation>mathdrill - Défis de calcul</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::HelpWindow</name>
        <message>
            <source>This the section meritorous service be able to be : </source>
            <translation>Voici ce que tu peux faire ici :</translation>
        </message>
        <message>
            <source>Choose exercises aim form , limit that the selection is practised , difficulty that the selection is practised , along with some attach the control panel . </source>
            <translation>À gauche, tu choisis le genre de calculs, la taille des nombres et le niveau de difficulté. Tu y trouves aussi d&apos;autres réglages.</translation>
        </message>
        <message>
            <source>Being living , ' Other Questions ' grows , and possess 21 kinds of successive calculation subject moulds may choose , and also may choose ' All ' .</source>
            <translation>Dans « Autres calculs », tu peux choisir parmi 21 sortes de calculs en chaîne. Tu peux aussi choisir « Tout » : alors toutes les sortes sont mélangées.</translation>
        </message>
        <message>
            <source>For the sake of the sight to safeguard use person , what tacitly approve to practise each time is 10 minutes , also may put up to 20 minutes .</source>
            <translation>Pour ne pas fatiguer tes yeux, un exercice dure normalement 10 minutes. Tu peux aussi choisir 20 minutes.</translation>
        </message>
        <message>
            <source>Startting afterwards , fundamental installation plank shall be by the locking , until the exercise finishes . </source>
            <translation>Une fois l&apos;exercice commencé, les réglages sont bloqués jusqu&apos;à la fin de l&apos;exercice.</translation>
        </message>
        <message>
            <source>How to start?</source>
            <translation>Pour commencer</translation>
        </message>
        <message>
            <source>Read how to start</source>
            <translation>Lis comment commencer</translation>
        </message>
        <message>
            <source>Going into the switching on queen at interface of software , you may employ mouse carries on three kinds of selections , and may choose in it one to practise .</source>
            <translation>Quand le jeu démarre, tu vois le menu de départ. Avec la souris, tu choisis l&apos;une des trois façons de t&apos;entraîner.</translation>
        </message>
        <message>
            <source>They are separately : The Foundation Practising,Examination Hall Of Mathematics,The Difficuly Practicing.</source>
            <translation>Les voici : les Exercices de base, la Salle d&apos;examen de mathématiques et les Défis de calcul.</translation>
        </message>
        <message>
            <source>Each section  wholly possess the very much rich substance , and possess lifing your mathematics computing power in view of quality the earth .</source>
            <translation>Chaque façon de t&apos;entraîner propose beaucoup de calculs différents. Tous t&apos;aident à calculer mieux et plus vite.</translation>
        </message>
        <message>
            <source>They action shall be valid , in that way , please in the way of the mouse the point and click ! </source>
            <translation>Montre une façon de t&apos;entraîner avec la souris et clique !</translation>
        </message>
        <message>
            <source>Foundation Practising</source>
            <translation>Exercices de base</translation>
        </message>
        <message>
            <source>Read about Foundation Practising</source>
            <translation>Lis ce que sont les Exercices de base</translation>
        </message>
        <message>
            <source>The Foundation Practising</source>
            <translation>Exercices de base</translation>
        </message>
        <message>
            <source>Is living the stipulation time inner place tests the subject that be able to be completeed , the subject keep the minutes moreover correctly against error amount starts the import that queen is living the left wing side and inputs the right solution in the circle , and return queen computer gathering is voluntarily in the interest of your marking . </source>
            <translation>Fais en un temps donné autant de calculs que tu peux. Le calcul est à gauche. Écris le bon résultat dans la case et appuie sur Entrée. L&apos;ordinateur compte tes bonnes et tes mauvaises réponses et te donne des points.</translation>
        </message>
        <message>
            <source>Examination Hall</source>
            <translation>Salle d&apos;examen</translation>
        </message>
        <message>
            <source>Read about the Examination Hall</source>
            <translation>Lis ce qu&apos;est la Salle d&apos;examen</translation>
        </message>
        <message>
            <source>Examination Hall Of Mathematics</source>
            <translation>Salle d&apos;examen de mathématiques</translation>
        </message>
        <message>
            <source>The shape with the examination paper is come to take an examination with to be practised , starts the rear computer shall be on the basis of use person installation autogeneration 20 subject examination papers , use person have to be living the stipulation time inner place completees these inscribes the rear software of completeing shall the automatic marking of  gathering , also may conserve the examination paper .  </source>
            <translation>Ici, tu t&apos;entraînes comme pour un contrôle. Au départ, l&apos;ordinateur prépare avec tes réglages une feuille d&apos;examen de 20 calculs. Fais-les dans le temps donné. À la fin, le programme corrige la feuille tout seul. Tu peux aussi garder la feuille d&apos;examen.</translation>
        </message>
        <message>
            <source>Difficulty Practising</source>
            <translation>Défis de calcul</translation>
        </message>
        <message>
            <source>Read about Difficulty Practising</source>
            <translation>Lis ce que sont les Défis de calcul</translation>
        </message>
        <message>
            <source> The Difficuly Practicing</source>
            <translation>Défis de calcul</translation>
        </message>
        <message>
            <source>Havees a specified difficulty exercise , use person have to be living the stipulation time inner place the regular pattern finding out in the per subject between the figure , writes the right solution . </source>
            <translation>Voici des exercices plus difficiles. Dans le temps donné, trouve la règle de chaque suite de nombres et écris les nombres qui manquent.</translation>
        </message>
        <message>
            <source>We try to process every support request we receive as fast as possible.</source>
            <translation>Nous essayons de répondre à chaque demande le plus vite possible.</translation>
        </message>
        <message>
            <source>However it could take up to 48 hours before you get a response.</source>
            <translation>Mais la réponse peut prendre jusqu&apos;à 48 heures.</translation>
        </message>
        <message>
            <source>Technical Assistance with the installation and/or operation of our software.</source>
            <translation>Aide technique pour installer et utiliser notre programme.</translation>
        </message>
        <message>
            <source>Answers to all pre-sales questions including pricing, site licensing, and reseller inquiries.</source>
            <translation>Réponses aux questions avant l&apos;achat, par exemple sur les prix, les licences pour les écoles et les revendeurs.</translation>
        </message>
        <message>
            <source>Assistance with all post-sale customer service needs.</source>
            <translation>Aide pour toutes les questions après l&apos;achat.</translation>
        </message>
        <message>
            <source>Welcome to mathdrill, where numbers are fun!</source>
            <translation>Bienvenue dans mathdrill, où les nombres sont amusants !</translation>
        </message>
        <message>
            <source>"How to start?" tells you how to begin. The other three buttons tell you about each way to practise: Foundation Practising, the Examination Hall and Difficulty Practising.</source>
            <translation>« Pour commencer » t&apos;explique comment débuter. Les trois autres boutons te présentent les façons de t&apos;entraîner : Exercices de base, Salle d&apos;examen et Défis de calcul.</translation>
        </message>
        <message>
            <source>Support shows where to find more help. The red button at the top right takes you back to the start menu.</source>
            <translation>« Plus d&apos;aide » te montre où trouver encore de l&apos;aide. Le bouton rouge en haut à droite te ramène au menu de départ.</translation>
        </message>
        <message>
            <source>How to play</source>
            <translation>Comment jouer</translation>
        </message>
        <message>
            <source>1. In the start menu, click one of the three ways to practise.</source>
            <translation>1. Dans le menu de départ, clique sur l&apos;une des trois façons de t&apos;entraîner.</translation>
        </message>
        <message>
            <source>2. Choose your sums, how big the numbers may be, Easy or Hard, and 10 or 20 minutes. Then press Start.</source>
            <translation>2. Choisis tes calculs, la taille des nombres, Facile ou Difficile, et 10 ou 20 minutes. Puis appuie sur Commencer.</translation>
        </message>
        <message>
            <source>Foundation Practising: one sum at a time. Type the answer with the number keys and press Enter. A right answer gives 2 points, a wrong one takes 2 points away.</source>
            <translation>Exercices de base : un calcul à la fois. Écris le résultat avec les touches des chiffres et appuie sur Entrée. Une bonne réponse rapporte 2 points, une mauvaise en enlève 2.</translation>
        </message>
        <message>
            <source>Examination Hall: 20 sums on one paper. Fill in the boxes in any order. When you press Stop, the paper is marked.</source>
            <translation>Salle d&apos;examen : 20 calculs sur une feuille. Remplis les cases dans l&apos;ordre que tu veux. Quand tu appuies sur Arrêter, la feuille est corrigée.</translation>
        </message>
        <message>
            <source>Difficulty Practising: 10 rows of numbers that follow a rule. Find the two missing numbers in each row.</source>
            <translation>Défis de calcul : 10 suites de nombres qui suivent une règle. Trouve les deux nombres qui manquent dans chaque suite.</translation>
        </message>
        <message>
            <source>The exercise ends when you press Stop or when the time is up. Then you see your score.</source>
            <translation>L&apos;exercice se termine quand tu appuies sur Arrêter ou quand le temps est écoulé. Tu vois alors tes points.</translation>
        </message>
        <message>
            <source>For parents: the logs of every answer can be saved with the Save buttons. They go to: %1</source>
            <translation>Pour les parents : les boutons « Garder » enregistrent le détail de toutes les réponses. Ils vont dans : %1</translation>
        </message>
        <message>
            <source>The Menu button takes you back to the start menu.</source>
            <translation>Le bouton « Menu » te ramène au menu de départ.</translation>
        </message>
        <message>
            <source>Support</source>
            <translation>Plus d&apos;aide</translation>
        </message>
        <message>
            <source>Show where to find more help</source>
            <translation>Montre où trouver plus d&apos;aide</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Close help and go back to the start menu</source>
            <translation>Fermer l&apos;aide et revenir au menu de départ</translation>
        </message>
        <message>
            <source>How to play: the game in a few words</source>
            <translation>Comment jouer : le jeu en quelques mots</translation>
        </message>
        <message>
            <source>Language: %1 (click for another)</source>
            <translation>Langue : %1 (clique pour en changer)</translation>
        </message>
        <message>
            <source>Publisher: %1</source>
            <translation>Éditeur : %1</translation>
        </message>
        <message>
            <source>E-mail: %1</source>
            <translation>Courriel : %1</translation>
        </message>
        <message>
            <source>Telephone: %1</source>
            <translation>Téléphone : %1</translation>
        </message>
        <message>
            <source>Contact: %1</source>
            <translation>Contact : %1</translation>
        </message>
        <message>
            <source>Help: the four buttons on the left tell how to start and how each way to practise works.</source>
            <translation>Aide : les quatre boutons de gauche expliquent comment commencer et comment marche chaque façon de t&apos;entraîner.</translation>
        </message>
        <message>
            <source>Read me: README.md, in the mathdrill source folder.</source>
            <translation>Lis-moi : README.md, dans le dossier des sources de mathdrill.</translation>
        </message>
        <message>
            <source>Read me: %1</source>
            <translation>Lis-moi : %1</translation>
        </message>
        <message>
            <source>Saved logs and sheets go to: %1</source>
            <translation>Les relevés et les feuilles gardés vont dans : %1</translation>
        </message>
        <message>
            <source>mathdrill - Help</source>
            <translation>mathdrill - Aide</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::HistoryWindow</name>
        <message>
            <source>Finished exercises</source>
            <translation>Exercices terminés</translation>
        </message>
        <message>
            <source>Logs of the chosen exercise</source>
            <translation>Relevés de l&apos;exercice choisi</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>mathdrill - History</source>
            <translation>mathdrill - Historique</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::KindChooser</name>
        <message>
            <source>example %1:</source>
            <translation>exemple %1 :</translation>
        </message>
        <message>
            <source>Practise kind %1</source>
            <translation>S&apos;entraîner sur la sorte %1</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::LearnerChooser</name>
        <message numerus="yes">
            <source>%n exercise(s) waiting to be saved</source>
            <translation>
                <numerusform>%n exercice attend d&apos;être enregistré</numerusform>
                <numerusform>%n exercices attendent d&apos;être enregistrés</numerusform>
            </translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Valider</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Who is playing: %1</source>
            <translation>Qui joue : %1</translation>
        </message>
        <message>
            <source>New learner...</source>
            <translation>Nouveau joueur…</translation>
        </message>
        <message>
            <source>Rename...</source>
            <translation>Renommer…</translation>
        </message>
        <message>
            <source>Name of the new learner:</source>
            <translation>Nom du nouveau joueur :</translation>
        </message>
        <message>
            <source>New name:</source>
            <translation>Nouveau nom :</translation>
        </message>
        <message>
            <source>Please type a name first.</source>
            <translation>Écris d&apos;abord un nom, s&apos;il te plaît.</translation>
        </message>
        <message>
            <source>The name could not be kept.</source>
            <translation>Le nom n&apos;a pas pu être enregistré.</translation>
        </message>
        <message>
            <source>Learner</source>
            <translation>Joueur</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::LogWindow</name>
        <message>
            <source>Complete log</source>
            <translation>Relevé complet</translation>
        </message>
        <message>
            <source>Error log</source>
            <translation>Relevé des erreurs</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>mathdrill - Complete log</source>
            <translation>mathdrill - Relevé complet</translation>
        </message>
        <message>
            <source>mathdrill - Error log</source>
            <translation>mathdrill - Relevé des erreurs</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::PaperPanel</name>
        <message>
            <source>Answer %1</source>
            <translation>Réponse %1</translation>
        </message>
        <message>
            <source>Save the paper to print</source>
            <translation>Enregistrer la feuille pour l&apos;imprimer</translation>
        </message>
        <message>
            <source>Clear all answers</source>
            <translation>Effacer toutes les réponses</translation>
        </message>
        <message>
            <source>Questions in %1</source>
            <translation>Calculs en %1</translation>
        </message>
        <message>
            <source>Addition and subtraction</source>
            <translation>Additions et soustractions</translation>
        </message>
        <message>
            <source>Multiplication and division</source>
            <translation>Multiplications et divisions</translation>
        </message>
        <message>
            <source>All four operations</source>
            <translation>Les quatre opérations</translation>
        </message>
        <message>
            <source>All (mixed questions)</source>
            <translation>Tout (calculs mélangés)</translation>
        </message>
        <message>
            <source>Other Questions, kind %1</source>
            <translation>Autres calculs, sorte %1</translation>
        </message>
        <message>
            <source>Examination Hall</source>
            <translation>Salle d&apos;examen</translation>
        </message>
        <message>
            <source>Date: %1   Time: %2</source>
            <translation>Date : %1   Heure : %2</translation>
        </message>
        <message>
            <source>Questions: %1   Limit: %2   Level: %3</source>
            <translation>Calculs : %1   Nombres jusqu&apos;à : %2   Niveau : %3</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Difficile</translation>
        </message>
        <message>
            <source>Easy</source>
            <translation>Facile</translation>
        </message>
        <message>
            <source>Score: %1</source>
            <translation>Points : %1</translation>
        </message>
        <message>
            <source>right</source>
            <translation>juste</translation>
        </message>
        <message>
            <source>wrong</source>
            <translation>faux</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::ProgressChart</name>
        <message>
            <source>Foundation Practising</source>
            <translation>Exercices de base</translation>
        </message>
        <message>
            <source>Examination Hall</source>
            <translation>Salle d&apos;examen</translation>
        </message>
        <message>
            <source>Difficulty Practising</source>
            <translation>Défis de calcul</translation>
        </message>
        <message>
            <source>Lessons</source>
            <translation>Leçons</translation>
        </message>
        <message>
            <source>Score</source>
            <translation>Points</translation>
        </message>
        <message>
            <source>Share right (%)</source>
            <translation>Réponses justes (%)</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Share right</source>
            <translation>Réponses justes</translation>
        </message>
        <message>
            <source>No exercise finished yet</source>
            <translation>Aucun exercice terminé pour l&apos;instant</translation>
        </message>
        <message>
            <source>Chart of %1</source>
            <translation>Graphique : %1</translation>
        </message>
        <message>
            <source>Score per exercise: %1</source>
            <translation>Points par exercice : %1</translation>
        </message>
        <message numerus="yes">
            <source>Score of the last %1 of %n exercise(s): %2</source>
            <translation>
                <numerusform>Points de %1 exercice sur %n : %2</numerusform>
                <numerusform>Points des %1 derniers exercices sur %n : %2</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>mathdrill::ProgressExport</name>
        <message>
            <source>The learner is not in the file.</source>
            <translation>Le joueur n&apos;est pas dans le fichier.</translation>
        </message>
        <message>
            <source>Foundation Practising</source>
            <translation>Exercices de base</translation>
        </message>
        <message>
            <source>Examination Hall</source>
            <translation>Salle d&apos;examen</translation>
        </message>
        <message>
            <source>Difficulty Practising</source>
            <translation>Défis de calcul</translation>
        </message>
        <message>
            <source>Learn my facts</source>
            <translation>Apprendre mes tables</translation>
        </message>
        <message>
            <source>Easy</source>
            <translation>Facile</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Difficile</translation>
        </message>
        <message>
            <source>Puzzles</source>
            <translation>Énigmes</translation>
        </message>
        <message>
            <source>Other question %1</source>
            <translation>Autre calcul %1</translation>
        </message>
        <message>
            <source>Addition and subtraction</source>
            <translation>Additions et soustractions</translation>
        </message>
        <message>
            <source>Multiplication and division</source>
            <translation>Multiplications et divisions</translation>
        </message>
        <message>
            <source>All four operations</source>
            <translation>Les quatre opérations</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Tout</translation>
        </message>
        <message>
            <source>Practice plan</source>
            <translation>Plan d&apos;entraînement</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::ProgressWindow</name>
        <message>
            <source>Every pupil of your classes at a glance</source>
            <translation>Tous les élèves de vos classes d&apos;un coup d&apos;œil</translation>
        </message>
        <message>
            <source>My progress</source>
            <translation>Mes progrès</translation>
        </message>
        <message>
            <source>My progress: %1</source>
            <translation>Mes progrès : %1</translation>
        </message>
        <message>
            <source>%1 h %2 min</source>
            <translation>%1 h %2 min</translation>
        </message>
        <message>
            <source>Puzzles</source>
            <translation>Énigmes</translation>
        </message>
        <message>
            <source>Question kind %1</source>
            <translation>Sorte de calcul %1</translation>
        </message>
        <message>
            <source>Export CSV</source>
            <translation>Exporter en CSV</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Weak spot</source>
            <translation>Point faible</translation>
        </message>
        <message>
            <source>Questions</source>
            <translation>Calculs</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Juste</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Temps</translation>
        </message>
        <message>
            <source>Share of the answers that were right</source>
            <translation>Part des réponses justes</translation>
        </message>
        <message>
            <source>Average time per answer</source>
            <translation>Temps moyen par réponse</translation>
        </message>
        <message numerus="yes">
            <source>Days practised: %1    Current streak: %n day(s)    Exercises: %2
Questions answered: %3    Time spent: %4</source>
            <translation>
                <numerusform>Jours d&apos;entraînement : %1    Série en cours : %n jour    Exercices : %2
Calculs faits : %3    Temps passé : %4</numerusform>
                <numerusform>Jours d&apos;entraînement : %1    Série en cours : %n jours    Exercices : %2
Calculs faits : %3    Temps passé : %4</numerusform>
            </translation>
        </message>
        <message>
            <source>Numbers %1</source>
            <translation>Nombres %1</translation>
        </message>
        <message>
            <source>Nothing exported: progress is not being kept</source>
            <translation>Rien n&apos;a été exporté : la progression n&apos;est pas enregistrée</translation>
        </message>
        <message>
            <source>CSV files (*.csv)</source>
            <translation>Fichiers CSV (*.csv)</translation>
        </message>
        <message>
            <source>Cancel the export</source>
            <translation>Annuler l&apos;export</translation>
        </message>
        <message>
            <source>Learner</source>
            <translation>Joueur</translation>
        </message>
        <message>
            <source>%1 progress %2</source>
            <translation>%1 progrès %2</translation>
        </message>
        <message>
            <source>Nothing exported: the progress file could not be read</source>
            <translation>Rien n&apos;a été exporté : le fichier de progression n&apos;a pas pu être lu</translation>
        </message>
        <message>
            <source>Nothing exported: %1 could not be written</source>
            <translation>Rien n&apos;a été exporté : %1 n&apos;a pas pu être écrit</translation>
        </message>
        <message>
            <source>Nothing exported: the file could not be written</source>
            <translation>Rien n&apos;a été exporté : le fichier n&apos;a pas pu être écrit</translation>
        </message>
        <message>
            <source>Export cancelled: nothing was saved</source>
            <translation>Export annulé : rien n&apos;a été enregistré</translation>
        </message>
        <message>
            <source>Saved %1 in %2</source>
            <translation>%1 enregistré dans %2</translation>
        </message>
        <message>
            <source>Saved in %1</source>
            <translation>Enregistré dans %1</translation>
        </message>
        <message>
            <source>Weak spots</source>
            <translation>Points faibles</translation>
        </message>
        <message>
            <source>Fluency &amp;check</source>
            <translation>Test &amp;chrono</translation>
        </message>
        <message>
            <source>Fluency check</source>
            <translation>Test chrono</translation>
        </message>
        <message>
            <source>A one-minute check of the basic facts, scored in digits correct per minute</source>
            <translation>Un test d&apos;une minute sur les tables, compté en chiffres justes par minute</translation>
        </message>
        <message>
            <source>&amp;Facts I know</source>
            <translation>Ce que je &amp;sais par cœur</translation>
        </message>
        <message>
            <source>Facts I know</source>
            <translation>Ce que je sais par cœur</translation>
        </message>
        <message>
            <source>Which basic facts you know by heart</source>
            <translation>Les calculs des tables que tu sais par cœur</translation>
        </message>
        <message>
            <source>C&amp;lass</source>
            <translation>C&amp;lasse</translation>
        </message>
        <message>
            <source>Class</source>
            <translation>Classe</translation>
        </message>
        <message>
            <source>Every learner at a glance, for a parent (asks for the parent&apos;s PIN)</source>
            <translation>Tous les joueurs d&apos;un coup d&apos;œil, pour les parents (demande le code des parents)</translation>
        </message>
        <message>
            <source>Progress: %1 (to read only)</source>
            <translation>Progrès : %1 (en lecture seule)</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::PuzzlePanel</name>
        <message>
            <source>Puzzle %1, first answer</source>
            <translation>Énigme %1, première réponse</translation>
        </message>
        <message>
            <source>Puzzle %1, second answer</source>
            <translation>Énigme %1, deuxième réponse</translation>
        </message>
        <message>
            <source>Save the puzzles to print</source>
            <translation>Enregistrer les énigmes pour les imprimer</translation>
        </message>
        <message>
            <source>Clear all answers</source>
            <translation>Effacer toutes les réponses</translation>
        </message>
        <message>
            <source>Puzzles in %1</source>
            <translation>Énigmes en %1</translation>
        </message>
        <message>
            <source>Difficulty Practising</source>
            <translation>Défis de calcul</translation>
        </message>
        <message>
            <source>Date: %1   Time: %2</source>
            <translation>Date : %1   Heure : %2</translation>
        </message>
        <message>
            <source>Number limit: %1   Find the two missing numbers of each row.</source>
            <translation>Nombres jusqu&apos;à : %1   Trouve les deux nombres qui manquent dans chaque suite.</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::QuestionCycle</name>
        <message>
            <source>Your answer</source>
            <translation>Ta réponse</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::ResultsCard</name>
        <message>
            <source>My progress</source>
            <translation>Mes progrès</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::ResultsHeading</name>
        <message>
            <source>Ready when you are!</source>
            <translation>Commence quand tu veux !</translation>
        </message>
        <message>
            <source>Excellent!</source>
            <translation>Excellent !</translation>
        </message>
        <message>
            <source>Well done!</source>
            <translation>Bravo !</translation>
        </message>
        <message>
            <source>Good try! Keep practising.</source>
            <translation>Bel essai ! Continue à t&apos;entraîner.</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::SaveFile</name>
        <message>
            <source>%1: every name from %2 to %3 is taken</source>
            <translation>%1 : tous les noms de %2 à %3 sont déjà pris</translation>
        </message>
        <message>
            <source>%1 and %2</source>
            <translation>%1 et %2</translation>
        </message>
        <message>
            <source>Nothing was saved: the file could not be written.</source>
            <translation>Rien n&apos;a été enregistré : le fichier n&apos;a pas pu être écrit.</translation>
        </message>
        <message>
            <source>Nothing was saved: the files could not be written.</source>
            <translation>Rien n&apos;a été enregistré : les fichiers n&apos;ont pas pu être écrits.</translation>
        </message>
        <message>
            <source>Not a plain file name: %1</source>
            <translation>Ce n&apos;est pas un simple nom de fichier : %1</translation>
        </message>
        <message>
            <source>Could not write</source>
            <translation>Impossible d&apos;écrire :</translation>
        </message>
        <message>
            <source>Saved %1 in %2 instead</source>
            <translation>%1 enregistré dans %2 à la place</translation>
        </message>
        <message>
            <source>Saved %1 in %2</source>
            <translation>%1 enregistré dans %2</translation>
        </message>
        <message>
            <source>Saved in %1 instead</source>
            <translation>Enregistré dans %1 à la place</translation>
        </message>
        <message>
            <source>Saved in %1</source>
            <translation>Enregistré dans %1</translation>
        </message>
        <message>
            <source>Could not write %1</source>
            <translation>Impossible d&apos;écrire : %1</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::SettingsPanel</name>
        <message>
            <source>Addition and subtraction</source>
            <translation>Additions et soustractions</translation>
        </message>
        <message>
            <source>Multiplication and division</source>
            <translation>Multiplications et divisions</translation>
        </message>
        <message>
            <source>All four operations</source>
            <translation>Les quatre opérations</translation>
        </message>
        <message>
            <source>Other Questions</source>
            <translation>Autres calculs</translation>
        </message>
        <message>
            <source>Show the Complete log</source>
            <translation>Montrer le relevé complet</translation>
        </message>
        <message>
            <source>Show the Error log</source>
            <translation>Montrer le relevé des erreurs</translation>
        </message>
        <message>
            <source>Show the exercise history</source>
            <translation>Montrer la liste des exercices</translation>
        </message>
        <message>
            <source>All: mix every kind</source>
            <translation>Tout : toutes les sortes mélangées</translation>
        </message>
        <message>
            <source>Limit %1</source>
            <translation>Nombres jusqu&apos;à %1</translation>
        </message>
        <message>
            <source>User Defined limit</source>
            <translation>Limite au choix</translation>
        </message>
        <message>
            <source>Go: set your own limit</source>
            <translation>Hop : choisis ta propre limite</translation>
        </message>
        <message>
            <source>OK: use this limit</source>
            <translation>Valider : prendre cette limite</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Easy</source>
            <translation>Facile</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Difficile</translation>
        </message>
        <message>
            <source>10 minutes</source>
            <translation>10 minutes</translation>
        </message>
        <message>
            <source>20 minutes</source>
            <translation>20 minutes</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::StartWindow</name>
        <message>
            <source>Learn my facts</source>
            <translation>Apprendre mes tables</translation>
        </message>
        <message>
            <source>Foundation Practising</source>
            <translation>Exercices de base</translation>
        </message>
        <message>
            <source>Examination Hall</source>
            <translation>Salle d&apos;examen</translation>
        </message>
        <message>
            <source>Difficulty Practising</source>
            <translation>Défis de calcul</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Aide</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Quitter</translation>
        </message>
        <message>
            <source>My progress</source>
            <translation>Mes progrès</translation>
        </message>
        <message>
            <source>mathdrill - Start menu</source>
            <translation>mathdrill - Menu de départ</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::TrainingSession</name>
        <message>
            <source>No new question can be made (%1).</source>
            <translation>Aucun nouveau calcul ne peut être créé (%1).</translation>
        </message>
        <message>
            <source>The number limit %1 cannot be used: choose one from %2 to %3.</source>
            <translation>La limite %1 ne peut pas être utilisée : choisis-en une de %2 à %3.</translation>
        </message>
        <message>
            <source>No question can be made with these settings (%1).</source>
            <translation>Aucun calcul ne peut être créé avec ces réglages (%1).</translation>
        </message>
        <message>
            <source>The puzzles cannot be made with this number limit (%1).</source>
            <translation>Les énigmes ne peuvent pas être créées avec cette limite (%1).</translation>
        </message>
    </context>
    <context>
        <name>MistakeQuestions</name>
        <message>
            <source>No missed questions are due today: here are ordinary questions.</source>
            <translation>Aujourd&apos;hui, il n&apos;y a pas d&apos;erreurs à revoir.</translation>
        </message>
    </context>
    <context>
        <name>PlannedQuestions</name>
        <message>
            <source>Questions from the practice plan, not from the kind chosen.</source>
            <translation>Calculs du plan d&apos;entraînement, pas de la sorte choisie.</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::AnswerHint</name>
        <message>
            <source>Right answer: %1%2</source>
            <translation>Bonne réponse : %1%2</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::ReviewWindow</name>
        <message>
            <source>Review</source>
            <translation>Correction</translation>
        </message>
        <message>
            <source>Your answers, marked</source>
            <translation>Tes réponses, corrigées</translation>
        </message>
        <message>
            <source>Let&apos;s look back</source>
            <translation>Revoyons l&apos;exercice</translation>
        </message>
        <message>
            <source>Question</source>
            <translation>Calcul</translation>
        </message>
        <message>
            <source>Your answer</source>
            <translation>Ta réponse</translation>
        </message>
        <message>
            <source>Right answer</source>
            <translation>Solution</translation>
        </message>
        <message>
            <source>%1 of %2 right</source>
            <translation>%1 sur %2 justes</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Save the marked paper to print</source>
            <translation>Enregistrer la feuille corrigée pour l&apos;imprimer</translation>
        </message>
    </context>
    <context>
        <name>practice</name>
        <message>
            <source>Learn my facts</source>
            <translation>Apprendre mes tables</translation>
        </message>
        <message>
            <source>Practise my mistakes</source>
            <translation>Revoir mes erreurs</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::PracticePanel</name>
        <message>
            <source>Practice plan</source>
            <translation>Plan d&apos;entraînement</translation>
        </message>
        <message>
            <source>Tables (X /):</source>
            <translation>Tables (× :) :</translation>
        </message>
        <message>
            <source>Operations:</source>
            <translation>Opérations :</translation>
        </message>
        <message>
            <source>First number (+ -) from</source>
            <translation>Premier nombre (+ -) de</translation>
        </message>
        <message>
            <source>The first number of an addition, the number taken away in a subtraction</source>
            <translation>Le premier nombre d&apos;une addition, le nombre enlevé dans une soustraction</translation>
        </message>
        <message>
            <source>Second number from</source>
            <translation>Deuxième nombre de</translation>
        </message>
        <message>
            <source>The second number of an addition, the answer of a subtraction or a division, the number a table is multiplied by</source>
            <translation>Le deuxième nombre d&apos;une addition, le résultat d&apos;une soustraction ou d&apos;une division, le nombre par lequel on multiplie une table</translation>
        </message>
        <message>
            <source>to</source>
            <translation>à</translation>
        </message>
        <message>
            <source>Use this practice</source>
            <translation>Utiliser cet entraînement</translation>
        </message>
        <message>
            <source>Learning aids</source>
            <translation>Aides</translation>
        </message>
        <message>
            <source>Show the right answer after a mistake</source>
            <translation>Montrer la bonne réponse après une erreur</translation>
        </message>
        <message>
            <source>Review a marked paper or puzzles</source>
            <translation>Revoir une feuille ou des énigmes corrigées</translation>
        </message>
        <message>
            <source>Not in use: </source>
            <translation>Pas utilisé : </translation>
        </message>
        <message>
            <source>A saved choice could not be read, so its default is shown.</source>
            <translation>Un choix enregistré n&apos;a pas pu être lu : sa valeur par défaut est affichée.</translation>
        </message>
        <message>
            <source>Practice plan: first number from</source>
            <translation>Plan d&apos;entraînement : premier nombre de</translation>
        </message>
        <message>
            <source>Practice plan: first number to</source>
            <translation>Plan d&apos;entraînement : premier nombre jusqu&apos;à</translation>
        </message>
        <message>
            <source>Practice plan: second number from</source>
            <translation>Plan d&apos;entraînement : deuxième nombre de</translation>
        </message>
        <message>
            <source>Practice plan: second number to</source>
            <translation>Plan d&apos;entraînement : deuxième nombre jusqu&apos;à</translation>
        </message>
        <message>
            <source>X</source>
            <translation>×</translation>
        </message>
        <message>
            <source>/</source>
            <translation>:</translation>
        </message>
        <message>
            <source>The first number is kept from 1 to 1000.</source>
            <translation>Le premier nombre reste entre 1 et 1000.</translation>
        </message>
        <message>
            <source>The first number&apos;s range was turned round.</source>
            <translation>Le « de » et le « à » du premier nombre ont été échangés.</translation>
        </message>
        <message>
            <source>The second number is kept from 1 to 1000.</source>
            <translation>Le deuxième nombre reste entre 1 et 1000.</translation>
        </message>
        <message>
            <source>The second number&apos;s range was turned round.</source>
            <translation>Le « de » et le « à » du deuxième nombre ont été échangés.</translation>
        </message>
        <message>
            <source>Only the tables from 2 to 12 are kept.</source>
            <translation>Seules les tables de 2 à 12 sont gardées.</translation>
        </message>
        <message>
            <source>Pick at least one operation.</source>
            <translation>Choisis au moins une opération.</translation>
        </message>
        <message>
            <source>Pick at least one times table for X and /.</source>
            <translation>Choisis au moins une table pour multiplier (×) et diviser (:).</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::App</name>
        <message numerus="yes">
            <source>%n exercise(s) could not be saved yet: they will be saved at the next start.</source>
            <translation>
                <numerusform>%n exercice n&apos;a pas encore pu être enregistré : il le sera au prochain démarrage.</numerusform>
                <numerusform>%n exercices n&apos;ont pas encore pu être enregistrés : ils le seront au prochain démarrage.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>mathdrill::ExerciseAnnouncements</name>
        <message>
            <source>Right. Score: %1</source>
            <translation>Juste. Points : %1</translation>
        </message>
        <message>
            <source>Wrong. Score: %1</source>
            <translation>Faux. Points : %1</translation>
        </message>
        <message>
            <source>Wrong. %1. Score: %2</source>
            <translation>Faux. %1. Points : %2</translation>
        </message>
        <message>
            <source>Paper marked: %1 of %2 right. Score: %3.</source>
            <translation>Feuille corrigée : %1 sur %2 justes. Points : %3.</translation>
        </message>
        <message>
            <source>Puzzles marked: %1 of %2 right. Score: %3.</source>
            <translation>Énigmes corrigées : %1 sur %2 justes. Points : %3.</translation>
        </message>
        <message>
            <source>Exercise over. Questions answered: %1. Right: %2. Wrong: %3. Score: %4.</source>
            <translation>Exercice terminé. Calculs faits : %1. Justes : %2. Erreurs : %3. Points : %4.</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::SpokenValues</name>
        <message>
            <source>Limit</source>
            <translation>Limite</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1 : %2</translation>
        </message>
        <message>
            <source>Questions answered</source>
            <translation>Calculs faits</translation>
        </message>
        <message>
            <source>Wrong</source>
            <translation>Erreurs</translation>
        </message>
        <message>
            <source>Exercise number</source>
            <translation>Numéro de l&apos;exercice</translation>
        </message>
        <message>
            <source>Score</source>
            <translation>Points</translation>
        </message>
        <message>
            <source>Clock</source>
            <translation>Heure</translation>
        </message>
        <message>
            <source>Start time</source>
            <translation>Début</translation>
        </message>
        <message>
            <source>End time</source>
            <translation>Fin</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::QuestionReader</name>
        <message>
            <source>Reading aloud needs a speech engine (speech-dispatcher or flite)</source>
            <translation>Pour lire à voix haute, il faut un moteur de parole (speech-dispatcher ou flite)</translation>
        </message>
        <message>
            <source>Reading aloud needs a sound output, and none was found</source>
            <translation>Pour lire à voix haute, il faut une sortie son, et aucune n&apos;a été trouvée</translation>
        </message>
        <message>
            <source>Reading aloud has no voice for this language</source>
            <translation>Pour lire à voix haute, il n&apos;y a pas de voix dans cette langue</translation>
        </message>
        <message>
            <source>Reading aloud: the speech engine does not answer</source>
            <translation>Lire à voix haute : le moteur de parole ne répond pas</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::LearnWindow</name>
        <message>
            <source>Learn my facts</source>
            <translation>Apprendre mes tables</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Your answer</source>
            <translation>Ta réponse</translation>
        </message>
        <message>
            <source>Time left to answer</source>
            <translation>Temps restant pour répondre</translation>
        </message>
        <message>
            <source>Lesson time left: %1</source>
            <translation>Temps restant de la leçon : %1</translation>
        </message>
        <message>
            <source>Look: %1. Remember it!</source>
            <translation>Regarde : %1. Retiens-le !</translation>
        </message>
        <message>
            <source>Now type the answer from memory and press Enter.</source>
            <translation>Maintenant, écris le résultat de mémoire et appuie sur Entrée.</translation>
        </message>
        <message>
            <source>Well done!</source>
            <translation>Bravo !</translation>
        </message>
        <message>
            <source>Facts learned: %1</source>
            <translation>Calculs appris : %1</translation>
        </message>
        <message>
            <source>Facts reviewed: %1</source>
            <translation>Calculs revus : %1</translation>
        </message>
        <message>
            <source>Time: %1</source>
            <translation>Temps : %1</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::FactModelView</name>
        <message>
            <source>A picture of the fact</source>
            <translation>Une image du calcul</translation>
        </message>
        <message>
            <source>Number line: from %1, %2 hops to %3</source>
            <translation>Droite graduée : en partant de %1, %2 bonds jusqu&apos;à %3</translation>
        </message>
        <message>
            <source>Number line: from %1, %2 hops back to %3</source>
            <translation>Droite graduée : en partant de %1, %2 bonds en arrière jusqu&apos;à %3</translation>
        </message>
        <message numerus="yes">
            <source>%n row(s) of %1 dots: %2 dots</source>
            <translation>
                <numerusform>%n rangée de %1 points : %2 points</numerusform>
                <numerusform>%n rangées de %1 points : %2 points</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%1 dots in %n row(s): %2 in each row</source>
            <translation>
                <numerusform>%1 points en %n rangée : %2 dans chaque rangée</numerusform>
                <numerusform>%1 points en %n rangées : %2 dans chaque rangée</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>No dots: %n row(s) of %1</source>
            <translation>
                <numerusform>Aucun point : %n rangée de %1</numerusform>
                <numerusform>Aucun point : %n rangées de %1</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>mathdrill::FluencyChart</name>
        <message numerus="yes">
            <source>%n minute(s)</source>
            <translation>
                <numerusform>%n minute</numerusform>
                <numerusform>%n minutes</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 to %2 (ages %3)</source>
            <translation>%1 à %2 (%3 ans)</translation>
        </message>
        <message>
            <source>Addition</source>
            <translation>Additions</translation>
        </message>
        <message>
            <source>Subtraction</source>
            <translation>Soustractions</translation>
        </message>
        <message>
            <source>Multiplication</source>
            <translation>Multiplications</translation>
        </message>
        <message>
            <source>Division</source>
            <translation>Divisions</translation>
        </message>
        <message>
            <source>Fluency checks: %1</source>
            <translation>Tests chrono : %1</translation>
        </message>
        <message>
            <source>Usual range in digits correct per minute: %1</source>
            <translation>Plage habituelle en chiffres justes par minute : %1</translation>
        </message>
        <message>
            <source>Goal: %1 digits correct per minute</source>
            <translation>Objectif : %1 chiffres justes par minute</translation>
        </message>
        <message>
            <source>No fluency check yet</source>
            <translation>Aucun test chrono pour l&apos;instant</translation>
        </message>
        <message>
            <source>%1: %2 digits correct per minute, %3</source>
            <translation>%1 : %2 chiffres justes par minute, %3</translation>
        </message>
        <message>
            <source>Usual range, ages %1</source>
            <translation>Plage habituelle, %1 ans</translation>
        </message>
        <message>
            <source>Digits correct per minute</source>
            <translation>Chiffres justes par minute</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Goal %1</source>
            <translation>Objectif %1</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::FluencyWindow</name>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Fluency check</source>
            <translation>Test chrono</translation>
        </message>
        <message>
            <source>Which facts?</source>
            <translation>Quels calculs ?</translation>
        </message>
        <message>
            <source>How long?</source>
            <translation>Combien de temps ?</translation>
        </message>
        <message>
            <source>1 minute</source>
            <translation>1 minute</translation>
        </message>
        <message>
            <source>2 minutes</source>
            <translation>2 minutes</translation>
        </message>
        <message>
            <source>Start (F5)</source>
            <translation>Commencer (F5)</translation>
        </message>
        <message>
            <source>Start the fluency check</source>
            <translation>Commencer le test chrono</translation>
        </message>
        <message>
            <source>First a short warm-up: you type ten numbers, so that your typing time is not counted as thinking time.</source>
            <translation>D&apos;abord, un petit échauffement : tu écris dix nombres, pour que le temps que tu mets à taper ne compte pas comme temps de réflexion.</translation>
        </message>
        <message>
            <source>For a parent</source>
            <translation>Pour les parents</translation>
        </message>
        <message>
            <source>Age of the learner</source>
            <translation>Âge du joueur</translation>
        </message>
        <message>
            <source>not set</source>
            <translation>non défini</translation>
        </message>
        <message>
            <source>Time to know a fact (seconds)</source>
            <translation>Temps pour qu&apos;un calcul compte comme su (secondes)</translation>
        </message>
        <message>
            <source>from the age</source>
            <translation>selon l&apos;âge</translation>
        </message>
        <message>
            <source>Goal (digits correct per minute)</source>
            <translation>Objectif (chiffres justes par minute)</translation>
        </message>
        <message>
            <source>top of the range</source>
            <translation>haut de la plage habituelle</translation>
        </message>
        <message>
            <source>Warm-up: type the number you see, then press Enter</source>
            <translation>Échauffement : écris le nombre que tu vois, puis appuie sur Entrée</translation>
        </message>
        <message>
            <source>The number you see</source>
            <translation>Le nombre que tu vois</translation>
        </message>
        <message>
            <source>Time left</source>
            <translation>Temps restant</translation>
        </message>
        <message>
            <source>Your answer</source>
            <translation>Ta réponse</translation>
        </message>
        <message>
            <source>Type the answer and press Enter. Press Enter on an empty box to skip a fact.</source>
            <translation>Écris le résultat et appuie sur Entrée. Pour passer un calcul, appuie sur Entrée quand la case est vide.</translation>
        </message>
        <message>
            <source>Another check</source>
            <translation>Encore un test</translation>
        </message>
        <message numerus="yes">
            <source>%n digit(s) correct per minute</source>
            <translation>
                <numerusform>%n chiffre juste par minute</numerusform>
                <numerusform>%n chiffres justes par minute</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 answered, %2 right, in %3 seconds</source>
            <translation>Réponses : %1, justes : %2, en %3 secondes</translation>
        </message>
        <message>
            <source>This check could not be kept: progress is not being kept.</source>
            <translation>Ce test n&apos;a pas pu être enregistré : ta progression n&apos;est pas enregistrée.</translation>
        </message>
        <message>
            <source>Fluency check: %1</source>
            <translation>Test chrono : %1</translation>
        </message>
        <message>
            <source>Number %1 of %2</source>
            <translation>Nombre %1 sur %2</translation>
        </message>
        <message>
            <source>Type %1</source>
            <translation>Écris %1</translation>
        </message>
        <message>
            <source>Your checks: %1</source>
            <translation>Tes tests : %1</translation>
        </message>
        <message>
            <source>Typing speed not measured yet: %1 ms a digit is assumed.</source>
            <translation>Vitesse de frappe pas encore mesurée : on compte %1 ms par chiffre.</translation>
        </message>
        <message>
            <source>Typing speed: %1 ms a digit, measured %2.</source>
            <translation>Vitesse de frappe : %1 ms par chiffre, mesurée le %2.</translation>
        </message>
        <message>
            <source>A fact counts as known within %1 s.</source>
            <translation>Un calcul compte comme su en %1 s ou moins.</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::StoreUpgradeWindow</name>
        <message>
            <source>Updating the progress file</source>
            <translation>Mise à jour du fichier de progression</translation>
        </message>
        <message>
            <source>Progress of the update</source>
            <translation>Avancement de la mise à jour</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::MasteryWindow</name>
        <message>
            <source>Basic facts</source>
            <translation>Tables de calcul</translation>
        </message>
        <message>
            <source>Basic facts: %1</source>
            <translation>Tables de calcul : %1</translation>
        </message>
        <message>
            <source>Basic facts %1</source>
            <translation>Tables de calcul %1</translation>
        </message>
        <message>
            <source>Addition</source>
            <translation>Additions</translation>
        </message>
        <message>
            <source>Subtraction</source>
            <translation>Soustractions</translation>
        </message>
        <message>
            <source>Multiplication</source>
            <translation>Multiplications</translation>
        </message>
        <message>
            <source>Division</source>
            <translation>Divisions</translation>
        </message>
        <message>
            <source>Rows: the first number. Columns: the second number.</source>
            <translation>Lignes : le premier nombre. Colonnes : le deuxième nombre.</translation>
        </message>
        <message>
            <source>Rows: the number taken away. Columns: the difference.</source>
            <translation>Lignes : le nombre enlevé. Colonnes : le résultat.</translation>
        </message>
        <message>
            <source>Rows: the divisor. Columns: the quotient.</source>
            <translation>Lignes : le nombre par lequel on divise. Colonnes : le résultat.</translation>
        </message>
        <message>
            <source>%1 of %2 addition facts fluent</source>
            <translation>Additions maîtrisées : %1 sur %2</translation>
        </message>
        <message>
            <source>%1 of %2 subtraction facts fluent</source>
            <translation>Soustractions maîtrisées : %1 sur %2</translation>
        </message>
        <message>
            <source>%1 of %2 multiplication facts fluent</source>
            <translation>Multiplications maîtrisées : %1 sur %2</translation>
        </message>
        <message>
            <source>%1 of %2 division facts fluent</source>
            <translation>Divisions maîtrisées : %1 sur %2</translation>
        </message>
        <message>
            <source>typing time taken off: %1 s a digit, not measured yet</source>
            <translation>temps de frappe déduit : %1 s par chiffre, pas encore mesuré</translation>
        </message>
        <message>
            <source>typing time taken off: %1 s a digit, as measured</source>
            <translation>temps de frappe déduit : %1 s par chiffre, mesuré</translation>
        </message>
        <message>
            <source>Fluent: right on two different days, the last three answers right, and their middle time %1 s or less (%2).</source>
            <translation>Maîtrisé : juste sur deux jours différents, les trois dernières réponses justes et leur temps médian de %1 s ou moins (%2).</translation>
        </message>
        <message>
            <source>Key: %1, %2, %3</source>
            <translation>Légende : %1, %2, %3</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>&amp;Print</source>
            <translation>&amp;Imprimer</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>Save the four grids on one page to print (PDF)</source>
            <translation>Enregistrer les quatre tableaux sur une page pour les imprimer (PDF)</translation>
        </message>
        <message>
            <source>Point at a fact, or move to it with the arrow keys, to see your answers.</source>
            <translation>Montre un calcul avec la souris, ou va dessus avec les flèches du clavier, pour voir tes réponses.</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::MasteryTable</name>
        <message>
            <source>not seen</source>
            <translation>pas encore vu</translation>
        </message>
        <message>
            <source>learning</source>
            <translation>en cours</translation>
        </message>
        <message>
            <source>fluent</source>
            <translation>maîtrisé</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1 : %2</translation>
        </message>
        <message>
            <source>Not answered yet</source>
            <translation>Pas encore de réponse</translation>
        </message>
        <message>
            <source>Answered: %1, right: %2%, median time: %3 s, last seen: %4</source>
            <translation>Réponses : %1, justes : %2 %, temps médian : %3 s, dernière fois : %4</translation>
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
            <translation>%1 s</translation>
        </message>
        <message>
            <source>d MMM</source>
            <comment>day and month on a chart&apos;s time axis</comment>
            <translation>d MMM</translation>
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
            <translation>×</translation>
        </message>
        <message>
            <source>÷</source>
            <comment>division, as schools write it</comment>
            <translation>:</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::ClassTable</name>
        <message>
            <source>Learner</source>
            <translation>Joueur</translation>
        </message>
        <message>
            <source>Exercises this week</source>
            <translation>Exercices cette semaine</translation>
        </message>
        <message>
            <source>Minutes this week</source>
            <translation>Minutes cette semaine</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Justes</translation>
        </message>
        <message>
            <source>Facts fluent</source>
            <translation>Calculs maîtrisés</translation>
        </message>
        <message>
            <source>Weakest kind</source>
            <translation>Point le plus faible</translation>
        </message>
        <message>
            <source>Last seen</source>
            <translation>Dernière séance</translation>
        </message>
        <message>
            <source>Right (%)</source>
            <translation>Justes (%)</translation>
        </message>
        <message>
            <source>Facts fluent (of %1)</source>
            <translation>Calculs maîtrisés (sur %1)</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%1 sur %2</translation>
        </message>
        <message>
            <source>Never</source>
            <translation>Jamais</translation>
        </message>
        <message>
            <source>Today</source>
            <translation>Aujourd&apos;hui</translation>
        </message>
        <message>
            <source>Yesterday</source>
            <translation>Hier</translation>
        </message>
        <message>
            <source>Enter: the progress of %1, to read only</source>
            <translation>Entrée : les progrès de %1, en lecture seule</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::ClassWindow</name>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>This week: today, %1</source>
            <translation>Cette semaine : aujourd&apos;hui, %1</translation>
        </message>
        <message>
            <source>This week: from %1 to today, %2</source>
            <translation>Cette semaine : du %1 à aujourd&apos;hui, %2</translation>
        </message>
        <message>
            <source>Class</source>
            <translation>Classe</translation>
        </message>
        <message>
            <source>A row per learner. Enter on a row: that learner&apos;s progress, to read only.</source>
            <translation>Une ligne par joueur. Entrée sur une ligne : les progrès de ce joueur, en lecture seule.</translation>
        </message>
        <message>
            <source>&amp;Print</source>
            <translation>&amp;Imprimer</translation>
        </message>
        <message>
            <source>Save the class on one page to print (PDF)</source>
            <translation>Enregistrer la classe sur une page à imprimer (PDF)</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>&amp;Export CSV</source>
            <translation>&amp;Exporter en CSV</translation>
        </message>
        <message>
            <source>Save the class as a table for a spreadsheet (CSV)</source>
            <translation>Enregistrer la classe en tableau pour un tableur (CSV)</translation>
        </message>
        <message>
            <source>Export CSV</source>
            <translation>Exporter en CSV</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Valider</translation>
        </message>
        <message>
            <source>The class view is for grown-ups. Choose a parent&apos;s PIN of 4 to 12 digits and type it twice; it will be asked each time the class view opens.</source>
            <translation>La vue de la classe est réservée aux adultes. Choisir un code des parents de 4 à 12 chiffres et le taper deux fois ; il sera demandé à chaque ouverture de la vue de la classe.</translation>
        </message>
        <message>
            <source>The class view is for grown-ups. Type the parent&apos;s PIN.</source>
            <translation>La vue de la classe est réservée aux adultes. Taper le code des parents.</translation>
        </message>
        <message>
            <source>&amp;New PIN:</source>
            <translation>&amp;Nouveau code :</translation>
        </message>
        <message>
            <source>&amp;PIN:</source>
            <translation>&amp;Code :</translation>
        </message>
        <message>
            <source>&amp;Same PIN again:</source>
            <translation>&amp;Répéter le code :</translation>
        </message>
        <message>
            <source>New PIN</source>
            <translation>Nouveau code</translation>
        </message>
        <message>
            <source>PIN</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Same PIN again</source>
            <translation>Répéter le code</translation>
        </message>
        <message>
            <source>A PIN is 4 to 12 digits.</source>
            <translation>Un code compte de 4 à 12 chiffres.</translation>
        </message>
        <message>
            <source>The two PINs are not the same. Type the new PIN twice again.</source>
            <translation>Les deux codes ne sont pas les mêmes. Taper encore deux fois le nouveau code.</translation>
        </message>
        <message>
            <source>The PIN could not be kept: the settings file cannot be written.</source>
            <translation>Le code n&apos;a pas pu être gardé : le fichier des réglages ne peut pas être écrit.</translation>
        </message>
        <message>
            <source>Wrong PIN. Wait a moment, then try again.</source>
            <translation>Code erroné. Attendre un instant, puis réessayer.</translation>
        </message>
        <message>
            <source>Wrong PIN. Try again.</source>
            <translation>Code erroné. Réessayer.</translation>
        </message>
        <message>
            <source>Class %1</source>
            <translation>Classe %1</translation>
        </message>
    </context>
</TS>
