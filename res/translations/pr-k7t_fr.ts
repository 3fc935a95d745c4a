<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BackupListModel</name>
    <message>
        <source>Read</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Read before write</source>
        <translation>Lecture avant écriture</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écriture</translation>
    </message>
    <message>
        <source>Read back, differs</source>
        <translation>Relu, différent</translation>
    </message>
    <message>
        <source>The transceiver&apos;s memory as Clone &gt; Read received it</source>
        <translation>La mémoire de l&apos;émetteur-récepteur telle que Clonage &gt; Lire l&apos;a reçue</translation>
    </message>
    <message>
        <source>The transceiver&apos;s memory, read before a write changed it</source>
        <translation>La mémoire de l&apos;émetteur-récepteur, lue avant qu&apos;une écriture ne la modifie</translation>
    </message>
    <message>
        <source>The data a write sent to the transceiver, kept before sending</source>
        <translation>Les données qu&apos;une écriture a envoyées à l&apos;émetteur-récepteur, gardées avant l&apos;envoi</translation>
    </message>
    <message>
        <source>The transceiver&apos;s memory read back after a write, where it differs from what was sent</source>
        <translation>La mémoire de l&apos;émetteur-récepteur relue après une écriture, là où elle diffère de ce qui a été envoyé</translation>
    </message>
    <message>
        <source>%1 (transceiver: %2)</source>
        <translation>%1 (émetteur-récepteur : %2)</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation type="unfinished">Variante</translation>
    </message>
    <message>
        <source>Clone comment</source>
        <translation>Commentaire de clonage</translation>
    </message>
    <message>
        <source>Transceiver comment</source>
        <translation>Commentaire de l&apos;émetteur-récepteur</translation>
    </message>
</context>
<context>
    <name>BackupsDialog</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Compare with Open Document</source>
        <translation>&amp;Comparer au document ouvert</translation>
    </message>
    <message>
        <source>Open &amp;Folder</source>
        <translation>Ouvrir le &amp;dossier</translation>
    </message>
    <message>
        <source>&amp;Read the transceiver&apos;s memory and keep it before every write</source>
        <translation>&amp;Lire et garder la mémoire de l&apos;émetteur-récepteur avant chaque écriture</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>A maker-reserve write always does this.</source>
        <translation>Une écriture en mode fabricant le fait toujours.</translation>
    </message>
    <message>
        <source>Backup of %1</source>
        <translation>Sauvegarde du %1</translation>
    </message>
    <message>
        <source>The backup folder cannot be read:
%1</source>
        <translation>Le dossier des sauvegardes ne peut pas être lu :
%1</translation>
    </message>
    <message>
        <source>No backups yet.

A backup is kept here each time data is read from the transceiver and before each write to it.</source>
        <translation>Aucune sauvegarde pour l&apos;instant.

Une sauvegarde est gardée ici à chaque lecture de l&apos;émetteur-récepteur et avant chaque écriture.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be shown.</source>
        <translation>Le dossier « %1 » ne peut pas être affiché.</translation>
    </message>
</context>
<context>
    <name>CAboutDialog</name>
    <message>
        <source>About PR-K7T</source>
        <translation>À propos de PR-K7T</translation>
    </message>
    <message>
        <source>PR-K7T Revision 1.1</source>
        <translation>PR-K7T révision 1.1</translation>
    </message>
    <message>
        <source>Cloning software for the OZ-K7T marine VHF transceiver
Qt %1 on Linux</source>
        <translation>Logiciel de clonage de l&apos;émetteur-récepteur VHF marine OZ-K7T
Qt %1 sous Linux</translation>
    </message>
</context>
<context>
    <name>CCloneProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Annuler</translation>
    </message>
</context>
<context>
    <name>CColorStatusBar</name>
    <message>
        <source>CAP</source>
        <translation>MAJ</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>DEF</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
</context>
<context>
    <name>CEditChDialog</name>
    <message>
        <source>Edit CH</source>
        <translation>Modifier le canal</translation>
    </message>
</context>
<context>
    <name>CEditFreeChDialog</name>
    <message>
        <source>Edit FreeCH</source>
        <translation>Modifier le canal libre</translation>
    </message>
</context>
<context>
    <name>CEditWxChDialog</name>
    <message>
        <source>Edit WXCH</source>
        <translation>Modifier le canal météo</translation>
    </message>
</context>
<context>
    <name>CK7TApp</name>
    <message>
        <source>****** Maker reserve ******</source>
        <translation>****** Mode fabricant ******</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
</context>
<context>
    <name>CK7TTreeView</name>
    <message>
        <source>Channel lists</source>
        <translation>Listes des canaux</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Save Protocol Trace</source>
        <translation>Enregistrer la trace du protocole</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Fichier récent</translation>
    </message>
</context>
<context>
    <name>CSplashDialog</name>
    <message>
        <source>Cloning Software For OZ-K7T</source>
        <translation>Logiciel de clonage pour OZ-K7T</translation>
    </message>
    <message>
        <source>PR-K7T Rev.1.1</source>
        <translation>PR-K7T rév. 1.1</translation>
    </message>
    <message>
        <source>Programming software for the OZ-K7T marine VHF transceiver</source>
        <translation>Logiciel de programmation de l&apos;émetteur-récepteur VHF marine OZ-K7T</translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <source>Compare with %1</source>
        <translation>Comparer avec %1</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>This document</source>
        <translation>Ce document</translation>
    </message>
    <message>
        <source>The two are the same.</source>
        <translation>Les deux sont identiques.</translation>
    </message>
    <message numerus="yes">
        <source>%n difference(s). Double-click a line to go there.</source>
        <translation>
            <numerusform>%n différence. Double-cliquez sur une ligne pour y aller.</numerusform>
            <numerusform>%n différences. Double-cliquez sur une ligne pour y aller.</numerusform>
        </translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Différences</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Aperçu avant impression...</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation>Exporter en P&amp;DF...</translation>
    </message>
    <message>
        <source>Co&amp;mpare with File...</source>
        <translation>&amp;Comparer avec un fichier...</translation>
    </message>
    <message>
        <source>&amp;Backups...</source>
        <translation>Sau&amp;vegardes...</translation>
    </message>
    <message>
        <source>&amp;Export List as CSV...</source>
        <translation>E&amp;xporter la liste en CSV...</translation>
    </message>
    <message>
        <source>&amp;Import List from CSV...</source>
        <translation>Impor&amp;ter la liste depuis CSV...</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Fichier récent</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit Memory...</source>
        <translation>&amp;Modifier la mémoire...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Common Setting...</source>
        <translation>&amp;Paramètres généraux...</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <source>Port &amp;Settings...</source>
        <translation>&amp;Paramètres du port...</translation>
    </message>
    <message>
        <source>&amp;Read &lt;- TR</source>
        <translation>&amp;Lire &lt;- TR</translation>
    </message>
    <message>
        <source>&amp;Write -&gt; TR</source>
        <translation>É&amp;crire -&gt; TR</translation>
    </message>
    <message>
        <source>&amp;Information...</source>
        <translation>&amp;Informations...</translation>
    </message>
    <message>
        <source>&amp;Verify after Writing</source>
        <translation>&amp;Vérifier après écriture</translation>
    </message>
    <message>
        <source>US&amp;A</source>
        <translation>US&amp;A</translation>
    </message>
    <message>
        <source>U&amp;K</source>
        <translation>U&amp;K</translation>
    </message>
    <message>
        <source>&amp;FRANCE</source>
        <translation>&amp;FRANCE</translation>
    </message>
    <message>
        <source>&amp;HOLLAND</source>
        <translation>&amp;HOLLAND</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Save Protocol &amp;Trace…</source>
        <translation>Enregistrer la &amp;trace du protocole…</translation>
    </message>
    <message>
        <source>&amp;About PR-K7T...</source>
        <translation>À &amp;propos de PR-K7T...</translation>
    </message>
    <message>
        <source>&amp;Inhibit ON/OFF</source>
        <translation>&amp;Inhibition ON/OFF</translation>
    </message>
    <message>
        <source>&amp;Prio CH</source>
        <translation>Canal &amp;prioritaire</translation>
    </message>
    <message>
        <source>&amp;Call CH</source>
        <translation>Canal d&apos;&amp;appel</translation>
    </message>
    <message>
        <source>Scan &amp;TAG</source>
        <translation type="unfinished">&amp;Tag balayage</translation>
    </message>
    <message>
        <source>T&amp;X Inhibit</source>
        <translation>Inhibition T&amp;X</translation>
    </message>
    <message>
        <source>P&amp;OC</source>
        <translation>P&amp;OC</translation>
    </message>
    <message>
        <source>&amp;Duplex</source>
        <translation>&amp;Duplex</translation>
    </message>
    <message>
        <source>&amp;Appear ON/OFF</source>
        <translation>&amp;Affichage ON/OFF</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>COM &amp;Port</source>
        <translation>&amp;Port COM</translation>
    </message>
    <message>
        <source>&amp;Clone</source>
        <translation>&amp;Clonage</translation>
    </message>
    <message>
        <source>&amp;Model</source>
        <translation>&amp;Modèle</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source> Common </source>
        <translation> Général </translation>
    </message>
    <message>
        <source> ATIS Code </source>
        <translation> Code ATIS </translation>
    </message>
    <message>
        <source> Expert </source>
        <translation> Expert </translation>
    </message>
    <message>
        <source> Maker Reserved </source>
        <translation> Réservé fabricant </translation>
    </message>
    <message>
        <source>
        CAUTION ! &apos;Maker reserve&apos; is activated now.        


        Use the original cloning data whitch you read out,        

        otherwise the transceiver will not work properly        

        and all items must be readjusted.        </source>
        <translation>
        ATTENTION ! Le « mode fabricant » est maintenant activé.        


        Utilisez les données de clonage d&apos;origine que vous avez lues,        

        sinon l&apos;émetteur-récepteur ne fonctionnera pas correctement        

        et tous les réglages devront être refaits.        </translation>
    </message>
    <message>
        <source> Cloning completed.</source>
        <translation> Clonage terminé.</translation>
    </message>
    <message>
        <source> Err: Cannot read cloning data.</source>
        <translation> Err : données de clonage illisibles.</translation>
    </message>
    <message>
        <source> Err: Cannot write cloning data.</source>
        <translation> Err : échec d&apos;écriture du clonage.</translation>
    </message>
    <message>
        <source> Err: Illegal information.</source>
        <translation> Err : informations non valides.</translation>
    </message>
    <message>
        <source> The transceiver cannot be programmed. The cause may be:

 1) The transceiver has not been cloned.
 2) The transceiver&apos;s EEPROM is damaged.
 3) The transceiver&apos;s revision number is not compatible
    with the programming software.

 In cases 1 or 2, the transceiver requires factory
 maintenance. In case 3, the transceiver cannot be
 programmed using this program.

</source>
        <translation> L&apos;émetteur-récepteur ne peut pas être programmé. Causes possibles :

 1) L&apos;émetteur-récepteur n&apos;a pas été cloné.
 2) L&apos;EEPROM de l&apos;émetteur-récepteur est endommagée.
 3) Le numéro de révision de l&apos;émetteur-récepteur n&apos;est pas
    compatible avec le logiciel de programmation.

 Dans les cas 1 ou 2, l&apos;émetteur-récepteur doit être
 révisé en usine. Dans le cas 3, il ne peut pas être
 programmé avec ce logiciel.

</translation>
    </message>
    <message>
        <source> Terminated cloning.  </source>
        <translation> Clonage interrompu.  </translation>
    </message>
    <message>
        <source> Err: Cannot access RS-232C port.</source>
        <translation> Err : accès impossible au port RS-232C.</translation>
    </message>
    <message>
        <source> Clone writing succeeded. 

 Turn the transceiver power off and on to use 
 the transceiver under its new conditions.
</source>
        <translation> Écriture réussie. 

 Éteignez puis rallumez l&apos;émetteur-récepteur pour 
 l&apos;utiliser avec ses nouveaux réglages.
</translation>
    </message>
    <message>
        <source> Check the following:

 - The RS-232C port settings.
 - Cloning cable connections.
 - Transceiver power is ON.</source>
        <translation> Vérifiez les points suivants :

 - Les réglages du port RS-232C.
 - Les branchements du câble de clonage.
 - L&apos;émetteur-récepteur est allumé.</translation>
    </message>
    <message>
        <source> Now reading &lt;- TR</source>
        <translation> Lecture en cours &lt;- TR</translation>
    </message>
    <message>
        <source> Now writing -&gt; TR</source>
        <translation> Écriture en cours -&gt; TR</translation>
    </message>
    <message>
        <source> Read from transceiver</source>
        <translation> Lire l&apos;émetteur-récepteur</translation>
    </message>
    <message>
        <source> Data has been edited.</source>
        <translation> les données ont été modifiées.</translation>
    </message>
    <message>
        <source>   Write to transceiver     </source>
        <translation>   Écrire dans l&apos;émetteur-récepteur     </translation>
    </message>
    <message>
        <source> Check the following:<byte value="xd"/>
<byte value="xd"/>
 - The RS-232C port settings.<byte value="xd"/>
 - Cloning cable connections.<byte value="xd"/>
 - Appropriate cloning software for the transceiver is being used.<byte value="xd"/>
 - The revision number of the transceiver.
</source>
        <translation> Vérifiez les points suivants :<byte value="xd"/>
<byte value="xd"/>
 - Les réglages du port RS-232C.<byte value="xd"/>
 - Les branchements du câble de clonage.<byte value="xd"/>
 - Le logiciel de clonage utilisé convient à l&apos;émetteur-récepteur.<byte value="xd"/>
 - Le numéro de révision de l&apos;émetteur-récepteur.
</translation>
    </message>
    <message>
        <source>Cloning</source>
        <translation>Clonage</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Illegal ATIS ID Code   </source>
        <translation>Code ATIS invalide   </translation>
    </message>
    <message>
        <source>Operation Beep</source>
        <translation>Bip des touches</translation>
    </message>
    <message>
        <source>Auto Backlight</source>
        <translation>Rétroéclairage auto</translation>
    </message>
    <message>
        <source>WX Alert</source>
        <translation>Alerte météo</translation>
    </message>
    <message>
        <source>Power Save</source>
        <translation>Éco. énergie</translation>
    </message>
    <message>
        <source>LCD Symbol USA</source>
        <translation>Symbole LCD USA</translation>
    </message>
    <message>
        <source>LCD Symbol INT</source>
        <translation>Symbole LCD INT</translation>
    </message>
    <message>
        <source>LCD Symbol CAN</source>
        <translation>Symbole LCD CAN</translation>
    </message>
    <message>
        <source>Scan Function</source>
        <translation>Fonction balayage</translation>
    </message>
    <message>
        <source>Scan Timer</source>
        <translation>Minuterie balayage</translation>
    </message>
    <message>
        <source>Auto Scan</source>
        <translation>Balayage auto</translation>
    </message>
    <message>
        <source>Scramble Unit</source>
        <translation type="unfinished">Module embrouilleur</translation>
    </message>
    <message>
        <source>Scramble Code</source>
        <translation type="unfinished">Code embrouilleur</translation>
    </message>
    <message>
        <source>Clone Comment</source>
        <translation>Commentaire de clonage</translation>
    </message>
    <message>
        <source>Self Check</source>
        <translation>Autotest</translation>
    </message>
    <message>
        <source>ATIS ID Code</source>
        <translation>Code ATIS</translation>
    </message>
    <message>
        <source>( 10 Digit Codes )</source>
        <translation>( code à 10 chiffres )</translation>
    </message>
    <message>
        <source>TX Without ATIS</source>
        <translation>Émission sans ATIS</translation>
    </message>
    <message>
        <source>Use INT CH</source>
        <translation>Utiliser CH INT</translation>
    </message>
    <message>
        <source>Use USA CH</source>
        <translation>Utiliser CH USA</translation>
    </message>
    <message>
        <source>Use CANADA CH</source>
        <translation>Utiliser CH CANADA</translation>
    </message>
    <message>
        <source>Appear Items in Set-Mode</source>
        <translation>Visibles en mode Set</translation>
    </message>
    <message>
        <source>Auto BackLight</source>
        <translation>Rétroéclairage auto</translation>
    </message>
    <message>
        <source>TOT Function</source>
        <translation>Fonction TOT</translation>
    </message>
    <message>
        <source>PTT during Scan</source>
        <translation>PTT en balayage</translation>
    </message>
    <message>
        <source>Dual/Tri Watch</source>
        <translation>Double/triple veille</translation>
    </message>
    <message>
        <source>TX Power</source>
        <translation>Puissance TX</translation>
    </message>
    <message>
        <source>Band Extension</source>
        <translation>Extension de bande</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Balayage</translation>
    </message>
    <message>
        <source>Start Timer 1st (2.0-25.5 sec)</source>
        <translation>Délai de départ 1 (2.0-25.5 s)</translation>
    </message>
    <message>
        <source>Start Timer 2nd (OFF(0)-255 sec)</source>
        <translation>Délai de départ 2 (OFF(0)-255 s)</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>USA</translation>
    </message>
    <message>
        <source>WX</source>
        <translation>WX</translation>
    </message>
    <message>
        <source>CANADA</source>
        <translation>CANADA</translation>
    </message>
    <message>
        <source>CH</source>
        <translation>CH</translation>
    </message>
    <message>
        <source>Useable CH Group</source>
        <translation>Groupes CH utilisables</translation>
    </message>
    <message>
        <source>PowerSave OFF Timer (0.00 - 2.55 sec)</source>
        <translation>Éco. énergie, minuterie OFF (0.00 - 2.55 s)</translation>
    </message>
    <message>
        <source>PowerSave ON Timer1 (0.00 - 2.55 sec)</source>
        <translation>Éco. énergie, minuterie ON1 (0.00 - 2.55 s)</translation>
    </message>
    <message>
        <source>PowerSave ON Timer2 (0.00 - 2.55 sec)</source>
        <translation>Éco. énergie, minuterie ON2 (0.00 - 2.55 s)</translation>
    </message>
    <message>
        <source>Scan Speed (30 - 200 msec)</source>
        <translation>Vitesse de balayage (30 - 200 ms)</translation>
    </message>
    <message>
        <source>Auto Scan/Watch Scan Timer (1 - 125 sec)</source>
        <translation>Minuterie balayage auto/veille (1 - 125 s)</translation>
    </message>
    <message>
        <source>TOT Timer (0 - 600 sec)</source>
        <translation>Minuterie TOT (0 - 600 s)</translation>
    </message>
    <message>
        <source>R-Mute Delay (0 - 255 msec)</source>
        <translation type="unfinished">Délai R-Mute (0 - 255 ms)</translation>
    </message>
    <message>
        <source>USA Initial</source>
        <translation type="unfinished">Initialisation USA</translation>
    </message>
    <message>
        <source>T/A mode</source>
        <translation>Mode T/A</translation>
    </message>
    <message>
        <source>PLL</source>
        <translation>PLL</translation>
    </message>
    <message>
        <source>TX1 ch1</source>
        <translation>TX1 ch1</translation>
    </message>
    <message>
        <source>TX1 Lock Sense</source>
        <translation>TX1 Lock Sense</translation>
    </message>
    <message>
        <source>TX1 Auto CP control</source>
        <translation>TX1 Auto CP control</translation>
    </message>
    <message>
        <source>TX2 ch1</source>
        <translation>TX2 ch1</translation>
    </message>
    <message>
        <source>TX2 Lock Sense</source>
        <translation>TX2 Lock Sense</translation>
    </message>
    <message>
        <source>TX2 Auto CP control</source>
        <translation>TX2 Auto CP control</translation>
    </message>
    <message>
        <source>RX ch1</source>
        <translation>RX ch1</translation>
    </message>
    <message>
        <source>RX Lock Sense</source>
        <translation>RX Lock Sense</translation>
    </message>
    <message>
        <source>RX Auto CP control</source>
        <translation>RX Auto CP control</translation>
    </message>
    <message>
        <source>CH &amp;Inhibit</source>
        <translation>Canal &amp;inhibé</translation>
    </message>
    <message>
        <source>&amp;TAG</source>
        <translation>&amp;TAG</translation>
    </message>
    <message>
        <source>&amp;Prio</source>
        <translation>&amp;Prio</translation>
    </message>
    <message>
        <source>&amp;Call</source>
        <translation>Canal d&apos;&amp;appel</translation>
    </message>
    <message>
        <source>C&amp;H Comment</source>
        <translation>Commentaire &amp;canal</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Attributs</translation>
    </message>
    <message>
        <source>&amp;RX Frequency</source>
        <translation>Fréquence &amp;RX</translation>
    </message>
    <message>
        <source>&amp;Tx Frequency</source>
        <translation>Fréquence &amp;TX</translation>
    </message>
    <message>
        <source>Channel &amp;Name</source>
        <translation>&amp;Nom du canal</translation>
    </message>
    <message>
        <source>&amp;Appear</source>
        <translation>&amp;Visible</translation>
    </message>
    <message>
        <source>&amp;Comment</source>
        <translation>&amp;Commentaire</translation>
    </message>
    <message>
        <source>Edit Memory
Edit Memory</source>
        <translation>Modifier la mémoire
Modifier la mémoire</translation>
    </message>
    <message>
        <source>Read From Transceiver
Clone read</source>
        <translation>Lire l&apos;émetteur-récepteur
Lecture clonage</translation>
    </message>
    <message>
        <source>Write to Transceiver
Clone write</source>
        <translation>Écrire dans l&apos;émetteur-récepteur
Écriture clonage</translation>
    </message>
    <message>
        <source>Read Information
Clone info.</source>
        <translation>Lire les informations
Infos clonage</translation>
    </message>
    <message>
        <source>Common Setting
Common</source>
        <translation>Paramètres généraux
Général</translation>
    </message>
    <message>
        <source>Use COM1
COM1</source>
        <translation>Utiliser COM1
COM1</translation>
    </message>
    <message>
        <source>Use COM2
COM2</source>
        <translation>Utiliser COM2
COM2</translation>
    </message>
    <message>
        <source>Use COM3
COM3</source>
        <translation>Utiliser COM3
COM3</translation>
    </message>
    <message>
        <source>Use COM4
COM4</source>
        <translation>Utiliser COM4
COM4</translation>
    </message>
    <message>
        <source>Choose the serial device of each COM port
Port Settings</source>
        <translation>Choisir le périphérique série de chaque port COM
Paramètres du port</translation>
    </message>
    <message>
        <source>Change the model to USA
USA</source>
        <translation>Passer au modèle USA
USA</translation>
    </message>
    <message>
        <source>Change the model to UK
UK</source>
        <translation>Passer au modèle UK
UK</translation>
    </message>
    <message>
        <source>Change the model to FRANCE
FRANCE</source>
        <translation>Passer au modèle FRANCE
FRANCE</translation>
    </message>
    <message>
        <source>Change the model to HOLLAND
HOLLAND</source>
        <translation>Passer au modèle HOLLAND
HOLLAND</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Créer un nouveau document
Nouveau</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Ouvrir un document existant
Ouvrir</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Enregistrer le document actif
Enregistrer</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Enregistrer le document actif sous un nouveau nom
Enregistrer sous</translation>
    </message>
    <message>
        <source>Print the channel plan
Print</source>
        <translation>Imprimer le plan des canaux
Imprimer</translation>
    </message>
    <message>
        <source>Show the channel plan as it will be printed
Print Preview</source>
        <translation>Afficher le plan des canaux tel qu&apos;il sera imprimé
Aperçu avant impression</translation>
    </message>
    <message>
        <source>Show how the data differs from a file
Compare</source>
        <translation>Montrer en quoi les données diffèrent d&apos;un fichier
Comparer</translation>
    </message>
    <message>
        <source>List the backups kept around reads and writes; open or compare one
Backups</source>
        <translation>Lister les sauvegardes faites lors des lectures et écritures ; en ouvrir ou comparer une
Sauvegardes</translation>
    </message>
    <message>
        <source>Read the memory back after every write and compare it with what was sent
Verify after Writing</source>
        <translation>Relire la mémoire après chaque écriture et la comparer aux données envoyées
Vérifier après écriture</translation>
    </message>
    <message>
        <source>Save the record of every frame of the last clone command, for a support request
Save Protocol Trace</source>
        <translation>Enregistrer toutes les trames de la dernière commande de clonage, pour une demande d&apos;assistance
Enregistrer la trace du protocole</translation>
    </message>
    <message>
        <source>Save the channel plan as a PDF file
Export as PDF</source>
        <translation>Enregistrer le plan des canaux en fichier PDF
Exporter en PDF</translation>
    </message>
    <message>
        <source>Save the list shown as a CSV file
Export List as CSV</source>
        <translation>Enregistrer la liste affichée en fichier CSV
Exporter la liste en CSV</translation>
    </message>
    <message>
        <source>Show what a CSV file changes in the list shown, then apply it
Import List from CSV</source>
        <translation>Montrer ce qu&apos;un fichier CSV change dans la liste affichée, puis l&apos;appliquer
Importer la liste depuis CSV</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Ouvrir ce document</translation>
    </message>
    <message>
        <source>Undo the last edit
Undo</source>
        <translation>Annuler la dernière modification
Annuler</translation>
    </message>
    <message>
        <source>Redo the edit that was undone
Redo</source>
        <translation>Rétablir la modification annulée
Rétablir</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Afficher les informations du programme, le numéro de version et le copyright
À propos</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Quitter l&apos;application ; propose d&apos;enregistrer les documents
Quitter</translation>
    </message>
    <message>
        <source>List Help topics
Help Topics</source>
        <translation>Lister les rubriques d&apos;aide
Rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Passer au volet suivant
Volet suivant</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Revenir au volet précédent
Volet précédent</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Afficher ou masquer la barre d&apos;outils
Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Afficher ou masquer la barre d&apos;état
Barre d&apos;état</translation>
    </message>
    <message>
        <source>Inhibit or release the channel
Inhibit</source>
        <translation>Inhiber ou libérer le canal
Inhibition</translation>
    </message>
    <message>
        <source>Make the channel the priority channel
Priority channel</source>
        <translation>Faire du canal le canal prioritaire
Canal prioritaire</translation>
    </message>
    <message>
        <source>Make the channel the call channel
Call channel</source>
        <translation>Faire du canal le canal d&apos;appel
Canal d&apos;appel</translation>
    </message>
    <message>
        <source>Tag or untag the channel for scanning
Scan tag</source>
        <translation type="unfinished">Marquer ou démarquer le canal pour le balayage
Tag balayage</translation>
    </message>
    <message>
        <source>Inhibit or allow transmitting on the channel
TX inhibit</source>
        <translation>Interdire ou autoriser l&apos;émission sur le canal
Inhibition TX</translation>
    </message>
    <message>
        <source>Switch POC on or off
POC</source>
        <translation>Activer ou désactiver POC
POC</translation>
    </message>
    <message>
        <source>Switch duplex on or off
Duplex</source>
        <translation>Activer ou désactiver le duplex
Duplex</translation>
    </message>
    <message>
        <source>Show or hide the weather channel
Appear</source>
        <translation>Afficher ou masquer le canal météo
Affichage</translation>
    </message>
    <message>
        <source>Change model 

All data will be lost.

      OK? 
</source>
        <translation>Changer de modèle 

Toutes les données seront perdues.

      OK ? 
</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation>Format de fichier inattendu.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Data Files (*.ZCF *.zcf)</source>
        <translation>Fichiers de données (*.ZCF *.zcf)</translation>
    </message>
    <message>
        <source>The data read from the transceiver could not be kept as a backup:
%1

The data is loaded; save it to a file before anything else.</source>
        <translation>Les données lues dans l&apos;émetteur-récepteur n&apos;ont pas pu être gardées en sauvegarde :
%1

Les données sont chargées ; enregistrez-les dans un fichier avant toute autre chose.</translation>
    </message>
    <message>
        <source>No backup could be kept, so nothing was sent:
%1</source>
        <translation>Aucune sauvegarde n&apos;a pu être gardée, rien n&apos;a donc été envoyé :
%1</translation>
    </message>
    <message>
        <source>The transceiver&apos;s memory could not be read and kept before the write, so nothing was sent.</source>
        <translation>La mémoire de l&apos;émetteur-récepteur n&apos;a pas pu être lue et gardée avant l&apos;écriture, rien n&apos;a donc été envoyé.</translation>
    </message>
    <message>
        <source>Verified: the transceiver holds what was written.</source>
        <translation>Vérifié : l&apos;émetteur-récepteur contient ce qui a été écrit.</translation>
    </message>
    <message>
        <source> Err: The transceiver holds other data than was written.</source>
        <translation> Err : l&apos;émetteur-récepteur contient d&apos;autres données que celles écrites.</translation>
    </message>
    <message>
        <source> The write did not take: the transceiver holds other data than was written.

 Where it differs (written -&gt; read back):
%1

 What the transceiver holds was kept as a backup:
 %2</source>
        <translation> L&apos;écriture n&apos;a pas pris : l&apos;émetteur-récepteur contient d&apos;autres données que celles écrites.

 Différences (écrit -&gt; relu) :
%1

 Le contenu de l&apos;émetteur-récepteur a été gardé en sauvegarde :
 %2</translation>
    </message>
    <message>
        <source> Cloning completed. Not verified.</source>
        <translation> Clonage terminé. Non vérifié.</translation>
    </message>
    <message>
        <source>The write itself succeeded, but it could not be verified: the transceiver&apos;s memory could not be read back.%1</source>
        <translation>L&apos;écriture elle-même a réussi, mais n&apos;a pas pu être vérifiée : la mémoire de l&apos;émetteur-récepteur n&apos;a pas pu être relue.%1</translation>
    </message>
    <message>
        <source>The write itself succeeded; it was not verified (the read-back was cancelled).</source>
        <translation>L&apos;écriture elle-même a réussi ; elle n&apos;a pas été vérifiée (la relecture a été annulée).</translation>
    </message>
    <message>
        <source>CH ATR</source>
        <translation>CH ATR</translation>
    </message>
    <message>
        <source>TAG</source>
        <translation>TAG</translation>
    </message>
    <message>
        <source>TXINH</source>
        <translation>TXINH</translation>
    </message>
    <message>
        <source>POC</source>
        <translation>POC</translation>
    </message>
    <message>
        <source>DUP</source>
        <translation>DUP</translation>
    </message>
    <message>
        <source>COMMENT</source>
        <translation>COMMENTAIRE</translation>
    </message>
    <message>
        <source>RX Freq</source>
        <translation>Fréq. RX</translation>
    </message>
    <message>
        <source>TX Freq</source>
        <translation>Fréq. TX</translation>
    </message>
    <message>
        <source> WX </source>
        <translation> WX </translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source> ... and %1 more</source>
        <translation> ... et %1 de plus</translation>
    </message>
    <message>
        <source> not Open </source>
        <translation> non ouvert </translation>
    </message>
    <message>
        <source> invarid setting </source>
        <translation> réglage non valide </translation>
    </message>
    <message>
        <source> write error </source>
        <translation> erreur d&apos;écriture </translation>
    </message>
    <message>
        <source> read error </source>
        <translation> erreur de lecture </translation>
    </message>
    <message>
        <source> COM Port Error    </source>
        <translation> Erreur du port COM    </translation>
    </message>
    <message>
        <source>OZ-K7T channel plan</source>
        <translation>Plan des canaux OZ-K7T</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Fichier : %1</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation type="unfinished">Variante : %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Date : %1</translation>
    </message>
    <message>
        <source>%1 CH (%2 in use)</source>
        <translation>%1 canaux (%2 utilisés)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Write to &amp;Several Radios…</source>
        <translation>Écrire vers &amp;plusieurs radios…</translation>
    </message>
    <message>
        <source>Write the data to the radios on several serial ports at once
Write to Several Radios</source>
        <translation>Écrire les données vers les radios de plusieurs ports série à la fois
Écrire vers plusieurs radios</translation>
    </message>
    <message>
        <source> The transceiver reports the destination %1, the file is %2 data: the transceiver becomes %2.

 Write to it all the same?</source>
        <translation> L&apos;émetteur-récepteur indique la variante %1, le fichier contient des données %2 : l&apos;émetteur-récepteur deviendra %2.

 L&apos;écrire quand même ?</translation>
    </message>
    <message>
        <source>The transceiver reports the destination %1, the file is %2 data: not written.</source>
        <translation>L&apos;émetteur-récepteur indique la variante %1, le fichier contient des données %2 : non écrit.</translation>
    </message>
    <message>
        <source> Err: No backup could be kept.</source>
        <translation> Err : aucune sauvegarde n&apos;a pu être gardée.</translation>
    </message>
    <message>
        <source>held by no channel or setting</source>
        <translation>n&apos;appartient à aucun canal ni réglage</translation>
    </message>
    <message>
        <source>stored otherwise than its channel or setting shows</source>
        <translation>stocké autrement que son canal ou réglage ne le montre</translation>
    </message>
    <message>
        <source>not written to the transceiver</source>
        <translation>non écrit dans l&apos;émetteur-récepteur</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>utilisé par un autre programme</translation>
    </message>
    <message>
        <source>device %1: %2</source>
        <translation>périphérique %1 : %2</translation>
    </message>
    <message>
        <source>opens now; it may have been busy or unplugged</source>
        <translation>s&apos;ouvre maintenant ; il était peut-être occupé ou débranché</translation>
    </message>
    <message>
        <source>%1 belongs to the group &quot;%2&quot;: join it with &quot;%3&quot;, then log out and in again</source>
        <translation>%1 appartient au groupe « %2 » : rejoignez-le avec « %3 », puis fermez la session et rouvrez-la</translation>
    </message>
    <message>
        <source>%1 is held by process %2</source>
        <translation>%1 est tenu par le processus %2</translation>
    </message>
    <message>
        <source>warning: %1 is running; it is known to take USB serial adapters for itself (stop or uninstall it if the cable is not found or is busy)</source>
        <translation>attention : %1 est en cours d&apos;exécution ; il s&apos;approprie souvent les adaptateurs série USB (arrêtez-le ou désinstallez-le si le câble est introuvable ou occupé)</translation>
    </message>
    <message>
        <source>only one channel in use</source>
        <translation>un seul canal utilisé</translation>
    </message>
    <message>
        <source>priority channel</source>
        <translation>canal prioritaire</translation>
    </message>
    <message>
        <source>call channel</source>
        <translation>canal d&apos;appel</translation>
    </message>
    <message>
        <source>inhibited channel</source>
        <translation>canal inhibé</translation>
    </message>
    <message>
        <source>no duplex setting</source>
        <translation>pas de réglage duplex</translation>
    </message>
    <message>
        <source>no such channel</source>
        <translation>canal inexistant</translation>
    </message>
    <message>
        <source>Rows changed: %1.</source>
        <translation>Lignes modifiées : %1.</translation>
    </message>
    <message>
        <source>%1
Cannot find this file.
Please verify that the correct path and file name are given.</source>
        <translation>%1
Fichier introuvable.
Vérifiez que le chemin et le nom du fichier sont corrects.</translation>
    </message>
    <message>
        <source>the settings</source>
        <translation>les réglages</translation>
    </message>
    <message>
        <source>the %1 list</source>
        <translation>la liste %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 holds %2, not %3</source>
        <translation>%1 contient %2, pas %3</translation>
    </message>
    <message>
        <source>the columns of the %1 list</source>
        <translation>les colonnes de la liste %1</translation>
    </message>
    <message>
        <source>%1 stored as &quot;%2&quot;: %3</source>
        <translation>%1 enregistré comme « %2 » : %3</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <translation>%1 refusé : %2</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Refusé : %1</translation>
    </message>
    <message>
        <source>the lists and settings</source>
        <translation>les listes et les réglages</translation>
    </message>
    <message>
        <source>&quot;---&quot; marks an inhibited channel in every flag column (TAG, TXINH, POC, DUP) or in none</source>
        <translation>« --- » marque un canal inhibé dans toutes les colonnes d&apos;indicateurs (TAG, TXINH, POC, DUP) ou dans aucune</translation>
    </message>
    <message>
        <source>an inhibited channel shows &quot;---&quot; here; give its flags to put it in use</source>
        <translation>un canal inhibé affiche « --- » ici ; donnez ses indicateurs pour le remettre en service</translation>
    </message>
    <message>
        <source>a free channel row is duplex when its two frequencies differ; change them in the FREE list</source>
        <translation>une ligne de canal libre est en duplex quand ses deux fréquences diffèrent ; modifiez-les dans la liste FREE</translation>
    </message>
    <message>
        <source>an A channel&apos;s duplex setting cannot be changed</source>
        <translation>le réglage duplex d&apos;un canal A ne peut pas être modifié</translation>
    </message>
    <message>
        <source>not P, C, P C or empty</source>
        <translation>ni P, ni C, ni P C, ni vide</translation>
    </message>
    <message>
        <source>the last channel in use cannot be inhibited</source>
        <translation>le dernier canal en service ne peut pas être inhibé</translation>
    </message>
    <message>
        <source>the Settings table needs the columns Path and Text</source>
        <translation>la table Settings a besoin des colonnes Path et Text</translation>
    </message>
    <message>
        <source>no setting of this path (see the export for the paths)</source>
        <translation>aucun réglage à ce chemin (voir l&apos;export pour les chemins)</translation>
    </message>
    <message>
        <source>%1 MHz is outside %2</source>
        <translation>%1 MHz est hors de %2</translation>
    </message>
    <message>
        <source>%1 in steps of 6.25 kHz</source>
        <translation>%1 par pas de 6,25 kHz</translation>
    </message>
    <message>
        <source>longer than %1 characters</source>
        <translation>plus de %1 caractères</translation>
    </message>
    <message>
        <source>%1 shows as a space</source>
        <translation>%1 s&apos;affiche comme une espace</translation>
    </message>
    <message>
        <source>%1 becomes %2</source>
        <translation>%1 devient %2</translation>
    </message>
    <message>
        <source>the radio cannot show every character: %1</source>
        <translation>l&apos;émetteur-récepteur ne peut pas afficher tous les caractères : %1</translation>
    </message>
    <message>
        <source>%1 MHz is off the 6.25 kHz raster; the channel below it is %2</source>
        <translation>%1 MHz n&apos;est pas sur la grille de 6,25 kHz ; le canal juste en dessous est %2</translation>
    </message>
    <message>
        <source>%1 MHz is off the 1 Hz step; the channel below it is %2</source>
        <translation>%1 MHz n&apos;est pas un multiple de 1 Hz ; le canal juste en dessous est %2</translation>
    </message>
    <message>
        <source>%1 is not allowed here</source>
        <translation>%1 n&apos;est pas permis ici</translation>
    </message>
    <message>
        <source>%1 is outside %2</source>
        <translation>%1 est hors de %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot write the clone data</source>
        <translation>Impossible d&apos;écrire les données de clonage</translation>
    </message>
    <message>
        <source>Cannot read the clone data</source>
        <translation>Impossible de lire les données de clonage</translation>
    </message>
    <message>
        <source>not a regular file or a readable stream</source>
        <translation>ni un fichier ordinaire ni un flux lisible</translation>
    </message>
    <message>
        <source>no program writes to this pipe</source>
        <translation>aucun programme n&apos;écrit dans ce tube</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;</source>
        <translation>Impossible de lire « %1 »</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2 files of that name exist</source>
        <translation>Impossible d&apos;écrire « %1 » : %2 fichiers de ce nom existent déjà</translation>
    </message>
    <message>
        <source>%1: row %2</source>
        <translation>%1 : rangée %2</translation>
    </message>
    <message>
        <source>%1: line %2</source>
        <translation>%1 : ligne %2</translation>
    </message>
    <message>
        <source>%1, column %2</source>
        <translation>%1, colonne %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Left out: %1 (%2).</source>
        <translation>Laissées de côté : %1 (%2).</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste...</source>
        <translation>C&amp;oller...</translation>
    </message>
    <message>
        <source>The clipboard holds no rows of a list.</source>
        <translation>Le presse-papiers ne contient aucune ligne de liste.</translation>
    </message>
    <message>
        <source>Rows on the clipboard: %1. Rows from %2 to the end of the list: %3.</source>
        <translation>Lignes dans le presse-papiers : %1. Lignes de %2 à la fin de la liste : %3.</translation>
    </message>
    <message>
        <source>Rows on the clipboard: %1. Rows selected: %2.</source>
        <translation>Lignes dans le presse-papiers : %1. Lignes sélectionnées : %2.</translation>
    </message>
    <message>
        <source>Copy the selected rows, for a spreadsheet or another list
Copy</source>
        <translation>Copier les lignes sélectionnées, pour un tableur ou une autre liste
Copier</translation>
    </message>
    <message>
        <source>Put rows from the clipboard onto the selected rows, after showing what changes
Paste</source>
        <translation>Placer les lignes du presse-papiers sur les lignes sélectionnées, après avoir montré ce qui change
Coller</translation>
    </message>
    <message>
        <source> The write did not take: the transceiver holds other data than was written.

 Where it differs (written -&gt; read back):
%1

 What the transceiver holds could not be kept as a backup:
 %2</source>
        <translation> L&apos;écriture n&apos;a pas pris : l&apos;émetteur-récepteur contient d&apos;autres données que celles écrites.

 Différences (écrit -&gt; relu) :
%1

 Le contenu de l&apos;émetteur-récepteur n&apos;a pas pu être gardé en sauvegarde :
 %2</translation>
    </message>
    <message>
        <source>no %1 column: rows are found by it (or by a Row column)</source>
        <translation>pas de colonne %1 : elle sert à trouver les lignes (ou une colonne Row)</translation>
    </message>
    <message>
        <source>not %1 or empty</source>
        <translation>ni %1 ni vide</translation>
    </message>
    <message>
        <source>a line break inside a quoted cell</source>
        <translation>un saut de ligne dans une cellule entre guillemets</translation>
    </message>
    <message>
        <source>a cell of %1 bytes (at most %2)</source>
        <translation>une cellule de %1 octets (au plus %2)</translation>
    </message>
    <message>
        <source>a NUL byte: UTF-16 text or a binary file, not UTF-8 text</source>
        <translation>un octet NUL : texte UTF-16 ou fichier binaire, pas du texte UTF-8</translation>
    </message>
    <message>
        <source>bytes that are not UTF-8 text</source>
        <translation>des octets qui ne sont pas du texte UTF-8</translation>
    </message>
    <message>
        <source>a quote that does not open or close a quoted cell</source>
        <translation>un guillemet qui n&apos;ouvre ni ne ferme une cellule entre guillemets</translation>
    </message>
    <message>
        <source>a quoted cell that is never closed</source>
        <translation>une cellule entre guillemets jamais refermée</translation>
    </message>
    <message>
        <source>another command is changing it; nothing was changed</source>
        <translation>une autre commande le modifie ; rien n&apos;a été changé</translation>
    </message>
    <message>
        <source>Cannot lock &quot;%1&quot;: %2</source>
        <translation>Impossible de verrouiller « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot create a temporary file in %1: %2</source>
        <translation>Impossible de créer un fichier temporaire dans %1 : %2</translation>
    </message>
    <message>
        <source>printing</source>
        <translation>impression</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>son</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>plus de %1 octets</translation>
    </message>
    <message>
        <source>a field longer than %1 characters</source>
        <translation>un champ de plus de %1 caractères</translation>
    </message>
    <message>
        <source>the %1 column cannot be changed; this row shows %2</source>
        <translation>la colonne %1 ne peut pas être modifiée ; cette ligne affiche %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rangée %1</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>%1, column %2 (%3)</source>
        <translation>%1, colonne %2 (%3)</translation>
    </message>
    <message>
        <source>%1; stored as %2</source>
        <translation>%1 ; enregistré comme %2</translation>
    </message>
    <message>
        <source>the %1 table is empty: a header row naming its columns (%2) is required</source>
        <translation>la table %1 est vide : une ligne d&apos;en-tête nommant ses colonnes (%2) est nécessaire</translation>
    </message>
    <message>
        <source>no such column in the %1 list (%2)</source>
        <translation>pas de telle colonne dans la liste %1 (%2)</translation>
    </message>
    <message>
        <source>a second column of this title (the first is column %1)</source>
        <translation>une deuxième colonne de ce titre (la première est la colonne %1)</translation>
    </message>
    <message>
        <source>no header row: the first row must name the columns (%1)</source>
        <translation>pas de ligne d&apos;en-tête : la première ligne doit nommer les colonnes (%1)</translation>
    </message>
    <message>
        <source>%1 cells where the header names %2</source>
        <translation>%1 cellules alors que l&apos;en-tête en nomme %2</translation>
    </message>
    <message>
        <source>no such channel in the %1 list</source>
        <translation>pas de tel canal dans la liste %1</translation>
    </message>
    <message>
        <source>a second row for channel %1 (the first is on line %2)</source>
        <translation>une deuxième ligne pour le canal %1 (la première est à la ligne %2)</translation>
    </message>
    <message>
        <source>channel %1&apos;s comment is shared by INT, USA and CAN, and line %2 gives another</source>
        <translation>le commentaire du canal %1 est commun à INT, USA et CAN, et la ligne %2 en donne un autre</translation>
    </message>
    <message>
        <source>a second priority channel (line %1 has one)</source>
        <translation>un deuxième canal prioritaire (la ligne %1 en a un)</translation>
    </message>
    <message>
        <source>a group always has one priority channel: mark another channel to move it there</source>
        <translation>un groupe a toujours un canal prioritaire : marquez un autre canal pour l&apos;y déplacer</translation>
    </message>
    <message>
        <source>the priority channel cannot be inhibited</source>
        <translation>le canal prioritaire ne peut pas être inhibé</translation>
    </message>
    <message>
        <source>a second call channel (line %1 has one)</source>
        <translation>un deuxième canal d&apos;appel (la ligne %1 en a un)</translation>
    </message>
    <message>
        <source>a group always has one call channel: mark another channel to move it there</source>
        <translation>un groupe a toujours un canal d&apos;appel : marquez un autre canal pour l&apos;y déplacer</translation>
    </message>
    <message>
        <source>the call channel cannot be inhibited</source>
        <translation>le canal d&apos;appel ne peut pas être inhibé</translation>
    </message>
    <message>
        <source>a second %1 table</source>
        <translation>une deuxième table %1</translation>
    </message>
    <message>
        <source>a second row for this setting (the first is on line %1)</source>
        <translation>une deuxième ligne pour ce réglage (la première est à la ligne %1)</translation>
    </message>
    <message>
        <source>%1 is a maker adjustment: it changes only in maker-reserve mode</source>
        <translation>%1 est un réglage du fabricant : il ne change qu&apos;en mode réservé au fabricant</translation>
    </message>
    <message>
        <source>no header row: the first row must begin with &quot;Table&quot; and name the columns</source>
        <translation>pas de ligne d&apos;en-tête : la première ligne doit commencer par « Table » et nommer les colonnes</translation>
    </message>
    <message>
        <source>a row of &quot;%1&quot; under the header of &quot;%2&quot;</source>
        <translation>une ligne de « %1 » sous l&apos;en-tête de « %2 »</translation>
    </message>
    <message>
        <source>no table &quot;%1&quot; (INT, USA, CAN, FREE, WX, Settings)</source>
        <translation>pas de table « %1 » (INT, USA, CAN, FREE, WX, Settings)</translation>
    </message>
    <message>
        <source>%1 digits 0-9</source>
        <translation>%1 chiffres 0-9</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espace</translation>
    </message>
    <message>
        <source>up to %1 characters</source>
        <translation>jusqu&apos;à %1 caractères</translation>
    </message>
    <message>
        <source>up to %1 characters: %2</source>
        <translation>jusqu&apos;à %1 caractères : %2</translation>
    </message>
    <message>
        <source>position %1: %2</source>
        <translation>position %1 : %2</translation>
    </message>
    <message>
        <source>positions %1-%2: %3</source>
        <translation>positions %1-%2 : %3</translation>
    </message>
    <message>
        <source>any text</source>
        <translation>tout texte</translation>
    </message>
    <message>
        <source>%1 is not a frequency in MHz (like 156.80000)</source>
        <translation>%1 n&apos;est pas une fréquence en MHz (comme 156.80000)</translation>
    </message>
    <message>
        <source>%1 is not one of %2 (a value goes with PATH:=NUMBER)</source>
        <translation>%1 n&apos;est pas l&apos;un de %2 (une valeur s&apos;écrit PATH:=NUMBER)</translation>
    </message>
    <message>
        <source>%1 is not one of %2</source>
        <translation>%1 n&apos;est pas l&apos;un de %2</translation>
    </message>
    <message>
        <source>%1 is not a number in %2</source>
        <translation>%1 n&apos;est pas un nombre de %2</translation>
    </message>
    <message>
        <source>%1 is not %2 digits 0-9</source>
        <translation>%1 ne fait pas %2 chiffres 0-9</translation>
    </message>
    <message>
        <source>a group has no value of its own</source>
        <translation>un groupe n&apos;a pas de valeur propre</translation>
    </message>
    <message>
        <source>takes text (PATH=TEXT), not a number</source>
        <translation>prend un texte (PATH=TEXT), pas un nombre</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; does not read back: %2</source>
        <translation>La sauvegarde « %1 » ne se relit pas : %2</translation>
    </message>
    <message>
        <source>No clone file support</source>
        <translation>Pas de prise en charge des fichiers de clonage</translation>
    </message>
    <message>
        <source>The data read back was refused: %1</source>
        <translation>Les données relues ont été refusées : %1</translation>
    </message>
    <message>
        <source>%1; no channel list is</source>
        <translation>%1 ; aucune liste de canaux n&apos;est aussi grande</translation>
    </message>
    <message>
        <source>%1 text (by its byte-order mark); save it as UTF-8</source>
        <translation>texte %1 (d&apos;après sa marque d&apos;ordre des octets) ; enregistrez-le en UTF-8</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>larger than %1 kB</source>
        <translation>plus de %1 Ko</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>plus de %1 octets</translation>
    </message>
    <message>
        <source>cannot load the %1 module %2: %3</source>
        <translation>impossible de charger le module « %1 » %2 : %3</translation>
    </message>
    <message>
        <source>unknown reason</source>
        <translation>raison inconnue</translation>
    </message>
    <message>
        <source>the %1 module %2 is not this version&apos;s</source>
        <translation>le module « %1 » %2 n&apos;est pas celui de cette version</translation>
    </message>
    <message>
        <source>the %1 module %2 is not installed (looked for %3)</source>
        <translation>le module « %1 » %2 n&apos;est pas installé (cherché : %3)</translation>
    </message>
    <message>
        <source>not a serial device (%1)</source>
        <translation>pas un périphérique série (%1)</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>un fichier ordinaire</translation>
    </message>
    <message>
        <source>not a character device</source>
        <translation>pas un périphérique caractère</translation>
    </message>
</context>
<context>
    <name>EditDialogs</name>
    <message>
        <source>(various)</source>
        <translation>(divers)</translation>
    </message>
    <message>
        <source>%1 to %2, %3 rows</source>
        <translation>%1 à %2, %3 lignes</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>PR-K7T Help</source>
        <translation>Aide de PR-K7T</translation>
    </message>
</context>
<context>
    <name>ImportReportDialog</name>
    <message>
        <source>Import from %1</source>
        <translation>Importer depuis %1</translation>
    </message>
    <message>
        <source>What %1 changes in %2:</source>
        <translation>Ce que %1 change dans %2 :</translation>
    </message>
    <message>
        <source>Changes and refused cells</source>
        <translation>Modifications et cellules refusées</translation>
    </message>
    <message>
        <source>1 cell refused.</source>
        <translation>1 cellule refusée.</translation>
    </message>
    <message>
        <source>%1 cells refused.</source>
        <translation>%1 cellules refusées.</translation>
    </message>
    <message>
        <source>Nothing can be imported until the file is corrected.</source>
        <translation>Rien ne peut être importé tant que le fichier n&apos;est pas corrigé.</translation>
    </message>
    <message>
        <source>The file changes nothing.</source>
        <translation>Le fichier ne change rien.</translation>
    </message>
    <message>
        <source>1 cell changes.</source>
        <translation>1 cellule change.</translation>
    </message>
    <message>
        <source>%1 cells change.</source>
        <translation>%1 cellules changent.</translation>
    </message>
    <message>
        <source>Apply makes the import one step that Edit &gt; Undo takes back.</source>
        <translation>Appliquer fait de l&apos;importation une seule étape, qu&apos;Édition &gt; Annuler défait.</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Appliquer</translation>
    </message>
</context>
<context>
    <name>ImportReportModel</name>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Ancien</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
</context>
<context>
    <name>InformationDialog</name>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>&amp;Model</source>
        <translation>&amp;Modèle</translation>
    </message>
    <message>
        <source>&amp;Comment</source>
        <translation>&amp;Commentaire</translation>
    </message>
</context>
<context>
    <name>ListFileCommands</name>
    <message>
        <source>Export as PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf *.PDF)</source>
        <translation>Fichiers PDF (*.pdf *.PDF)</translation>
    </message>
    <message>
        <source>
Cannot be written.</source>
        <translation>
Écriture impossible.</translation>
    </message>
    <message>
        <source>Export List as CSV</source>
        <translation>Exporter la liste en CSV</translation>
    </message>
    <message>
        <source>CSV Files (*.csv *.CSV)</source>
        <translation>Fichiers CSV (*.csv *.CSV)</translation>
    </message>
    <message>
        <source>Import List from CSV</source>
        <translation>Importer la liste depuis CSV</translation>
    </message>
    <message>
        <source>CSV Files (*.csv *.CSV);;All Files (*)</source>
        <translation>Fichiers CSV (*.csv *.CSV);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1.

Show the %2 list and import the file into it?</source>
        <translation>%1.

Afficher la liste %2 et y importer le fichier ?</translation>
    </message>
    <message>
        <source>

Nothing was imported.</source>
        <translation>

Rien n&apos;a été importé.</translation>
    </message>
</context>
<context>
    <name>ListPaste</name>
    <message>
        <source>

Nothing was pasted.</source>
        <translation>

Rien n&apos;a été collé.</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>le presse-papiers</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
</context>
<context>
    <name>MultiWriteWindow</name>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Asking the radio</source>
        <translation>Interrogation de la radio</translation>
    </message>
    <message>
        <source>Reading its memory first</source>
        <translation>Lecture préalable de sa mémoire</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Écriture</translation>
    </message>
    <message>
        <source>Reading back</source>
        <translation>Relecture</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualiser</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Write to Several Radios</source>
        <translation>Écrire vers plusieurs radios</translation>
    </message>
    <message>
        <source>Tick the serial ports with a radio on their cloning cable, then Start. Every radio gets the open document, as Write does for one.</source>
        <translation>Cochez les ports série dont le câble de clonage est relié à une radio, puis Démarrer. Chaque radio reçoit le document ouvert, comme Écrire le fait pour une seule.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished">Description</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>No serial port found. Connect the cloning cables, then Refresh.</source>
        <translation>Aucun port série trouvé. Branchez les câbles de clonage, puis Actualiser.</translation>
    </message>
    <message>
        <source>Writing to the radios...</source>
        <translation>Écriture vers les radios...</translation>
    </message>
    <message>
        <source>Stopping the writes...</source>
        <translation>Arrêt des écritures...</translation>
    </message>
    <message>
        <source>Radios written: %1 of %2.</source>
        <translation>Radios écrites : %1 sur %2.</translation>
    </message>
    <message>
        <source>Failed: %1.</source>
        <translation>Échecs : %1.</translation>
    </message>
    <message>
        <source>Cancelled: %1.</source>
        <translation>Annulées : %1.</translation>
    </message>
    <message>
        <source>&amp;Add Port…</source>
        <translation>Ajouter un &amp;port…</translation>
    </message>
    <message>
        <source>Add Port</source>
        <translation>Ajouter un port</translation>
    </message>
    <message>
        <source>Device of the serial port (as --port takes it):</source>
        <translation>Périphérique du port série (tel que --port le prend) :</translation>
    </message>
</context>
<context>
    <name>PortSettingsDialog</name>
    <message>
        <source>Port Settings</source>
        <translation>Paramètres du port</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Périphérique</translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished">Description</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>USB id</source>
        <translation>ID USB</translation>
    </message>
    <message>
        <source>Stable name</source>
        <translation>Nom stable</translation>
    </message>
    <message>
        <source>Ports of the COM Port menu</source>
        <translation>Ports du menu Port COM</translation>
    </message>
    <message>
        <source>COM&amp;%1</source>
        <translation>COM&amp;%1</translation>
    </message>
    <message>
        <source>A stable name (/dev/serial/by-id/...) stays with the same USB cable whichever socket it is plugged into.</source>
        <translation>Un nom stable (/dev/serial/by-id/...) reste attaché au même câble USB, quelle que soit la prise où il est branché.</translation>
    </message>
    <message>
        <source>Serial ports found:</source>
        <translation>Ports série trouvés :</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Printing is not available: %1.</source>
        <translation>L&apos;impression n&apos;est pas disponible : %1.</translation>
    </message>
</context>
<context>
    <name>k7t::CK7TTreeView</name>
    <message>
        <source> INT CH    </source>
        <translation> INT CH    </translation>
    </message>
    <message>
        <source> USA CH    </source>
        <translation> USA CH    </translation>
    </message>
    <message>
        <source> CAN CH    </source>
        <translation> CAN CH    </translation>
    </message>
    <message>
        <source> FREE CH   </source>
        <translation> CH LIBRES </translation>
    </message>
    <message>
        <source> WX CH     </source>
        <translation> WX CH     </translation>
    </message>
</context>
<context>
    <name>k7t::CommandRouter</name>
    <message>
        <source>Model %1</source>
        <translation>Modèle %1</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler : %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir : %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
</context>
<context>
    <name>k7t::LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>The language changes when PR-K7T is started again.</source>
        <translation>La langue change au prochain démarrage de PR-K7T.</translation>
    </message>
    <message>
        <source>Follow the Desktop</source>
        <translation>Langue du bureau</translation>
    </message>
</context>
</TS>
