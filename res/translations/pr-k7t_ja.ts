<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>BackupListModel</name>
    <message>
        <source>Read</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Read before write</source>
        <translation>書き込み前の読み込み</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>書き込み</translation>
    </message>
    <message>
        <source>Read back, differs</source>
        <translation>読み戻し（相違あり）</translation>
    </message>
    <message>
        <source>The transceiver&apos;s memory as Clone &gt; Read received it</source>
        <translation>クローン &gt; 読み込み で受信した無線機のメモリー</translation>
    </message>
    <message>
        <source>The transceiver&apos;s memory, read before a write changed it</source>
        <translation>書き込みで変更される前に読み込んだ無線機のメモリー</translation>
    </message>
    <message>
        <source>The data a write sent to the transceiver, kept before sending</source>
        <translation>書き込みで無線機へ送信したデータ（送信前に保存）</translation>
    </message>
    <message>
        <source>The transceiver&apos;s memory read back after a write, where it differs from what was sent</source>
        <translation>書き込み後に読み戻した無線機のメモリー（送信内容と異なる場合）</translation>
    </message>
    <message>
        <source>%1 (transceiver: %2)</source>
        <translation>%1（無線機: %2）</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>仕向け</translation>
    </message>
    <message>
        <source>Clone comment</source>
        <translation>クローンコメント</translation>
    </message>
    <message>
        <source>Transceiver comment</source>
        <translation>無線機コメント</translation>
    </message>
</context>
<context>
    <name>BackupsDialog</name>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Compare with Open Document</source>
        <translation>開いている文書と比較(&amp;C)</translation>
    </message>
    <message>
        <source>Open &amp;Folder</source>
        <translation>フォルダーを開く(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Read the transceiver&apos;s memory and keep it before every write</source>
        <translation>書き込みの前に毎回無線機のメモリーを読み込んで保存する(&amp;R)</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>フォルダー:</translation>
    </message>
    <message>
        <source>A maker-reserve write always does this.</source>
        <translation type="unfinished">メーカーリザーブでの書き込みでは常に行われます。</translation>
    </message>
    <message>
        <source>Backup of %1</source>
        <translation>%1 のバックアップ</translation>
    </message>
    <message>
        <source>The backup folder cannot be read:
%1</source>
        <translation>バックアップフォルダーを読み込めません:
%1</translation>
    </message>
    <message>
        <source>No backups yet.

A backup is kept here each time data is read from the transceiver and before each write to it.</source>
        <translation>バックアップはまだありません。

無線機からデータを読み込むたびと、無線機へ書き込む前に毎回、ここにバックアップが保存されます。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be shown.</source>
        <translation>フォルダー「%1」を表示できません。</translation>
    </message>
</context>
<context>
    <name>CAboutDialog</name>
    <message>
        <source>About PR-K7T</source>
        <translation>PR-K7T について</translation>
    </message>
    <message>
        <source>PR-K7T Revision 1.1</source>
        <translation>PR-K7T リビジョン 1.1</translation>
    </message>
    <message>
        <source>Cloning software for the OZ-K7T marine VHF transceiver
Qt %1 on Linux</source>
        <translation>OZ-K7T 国際VHF無線機用クローンソフトウェア
Qt %1 on Linux</translation>
    </message>
</context>
<context>
    <name>CCloneProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">キャンセル</translation>
    </message>
</context>
<context>
    <name>CColorStatusBar</name>
    <message>
        <source>CAP</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>SCRL</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
</context>
<context>
    <name>CEditChDialog</name>
    <message>
        <source>Edit CH</source>
        <translation>チャンネル編集</translation>
    </message>
</context>
<context>
    <name>CEditFreeChDialog</name>
    <message>
        <source>Edit FreeCH</source>
        <translation>フリーチャンネル編集</translation>
    </message>
</context>
<context>
    <name>CEditWxChDialog</name>
    <message>
        <source>Edit WXCH</source>
        <translation>気象チャンネル編集</translation>
    </message>
</context>
<context>
    <name>CK7TApp</name>
    <message>
        <source>****** Maker reserve ******</source>
        <translation type="unfinished">****** メーカーリザーブ ******</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
</context>
<context>
    <name>CK7TTreeView</name>
    <message>
        <source>Channel lists</source>
        <translation>チャンネルリスト</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Toolbar</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>Save Protocol Trace</source>
        <translation>プロトコルトレースを保存</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>テキストファイル (*.txt)</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>最近使ったファイル</translation>
    </message>
</context>
<context>
    <name>CSplashDialog</name>
    <message>
        <source>Cloning Software For OZ-K7T</source>
        <translation>OZ-K7T 用クローンソフトウェア</translation>
    </message>
    <message>
        <source>PR-K7T Rev.1.1</source>
        <translation>PR-K7T Rev.1.1</translation>
    </message>
    <message>
        <source>Programming software for the OZ-K7T marine VHF transceiver</source>
        <translation>OZ-K7T 国際VHF無線機用プログラミングソフトウェア</translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <source>Compare with %1</source>
        <translation>%1 と比較</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>This document</source>
        <translation>この文書</translation>
    </message>
    <message>
        <source>The two are the same.</source>
        <translation>両者は同一です。</translation>
    </message>
    <message numerus="yes">
        <source>%n difference(s). Double-click a line to go there.</source>
        <translation>
            <numerusform>%n 件の相違があります。行をダブルクリックするとその場所へ移動します。</numerusform>
        </translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>相違点</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開く(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>印刷(&amp;P)...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>印刷プレビュー(&amp;V)...</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation>PDFとしてエクスポート(&amp;D)...</translation>
    </message>
    <message>
        <source>Co&amp;mpare with File...</source>
        <translation>ファイルと比較(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Backups...</source>
        <translation>バックアップ(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Export List as CSV...</source>
        <translation>一覧をCSVにエクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Import List from CSV...</source>
        <translation>CSVから一覧をインポート(&amp;I)...</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>最近使ったファイル</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit Memory...</source>
        <translation>メモリー編集(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Common Setting...</source>
        <translation>共通設定(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>ツールバー(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>ステータスバー(&amp;S)</translation>
    </message>
    <message>
        <source>Port &amp;Settings...</source>
        <translation>ポート設定(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Read &lt;- TR</source>
        <translation>読み込み(&amp;R) &lt;- TR</translation>
    </message>
    <message>
        <source>&amp;Write -&gt; TR</source>
        <translation>書き込み(&amp;W) -&gt; TR</translation>
    </message>
    <message>
        <source>&amp;Information...</source>
        <translation>情報(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Verify after Writing</source>
        <translation>書き込み後に照合(&amp;V)</translation>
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
        <translation>目次(&amp;C)</translation>
    </message>
    <message>
        <source>Save Protocol &amp;Trace…</source>
        <translation>プロトコルトレースを保存(&amp;T)…</translation>
    </message>
    <message>
        <source>&amp;About PR-K7T...</source>
        <translation>PR-K7T について(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Inhibit ON/OFF</source>
        <translation>禁止 ON/OFF(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Prio CH</source>
        <translation>優先CH(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Call CH</source>
        <translation>コールCH(&amp;C)</translation>
    </message>
    <message>
        <source>Scan &amp;TAG</source>
        <translation>スキャンTAG(&amp;T)</translation>
    </message>
    <message>
        <source>T&amp;X Inhibit</source>
        <translation>送信禁止(&amp;X)</translation>
    </message>
    <message>
        <source>P&amp;OC</source>
        <translation>P&amp;OC</translation>
    </message>
    <message>
        <source>&amp;Duplex</source>
        <translation>デュプレックス(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Appear ON/OFF</source>
        <translation>表示 ON/OFF(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>COM &amp;Port</source>
        <translation>COMポート(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Clone</source>
        <translation>クローン(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Model</source>
        <translation>機種(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source> Common </source>
        <translation> 共通 </translation>
    </message>
    <message>
        <source> ATIS Code </source>
        <translation> ATISコード </translation>
    </message>
    <message>
        <source> Expert </source>
        <translation> エキスパート </translation>
    </message>
    <message>
        <source> Maker Reserved </source>
        <translation type="unfinished"> メーカーリザーブ </translation>
    </message>
    <message>
        <source>
        CAUTION ! &apos;Maker reserve&apos; is activated now.        


        Use the original cloning data whitch you read out,        

        otherwise the transceiver will not work properly        

        and all items must be readjusted.        </source>
        <translation type="unfinished">
        注意！「メーカーリザーブ」が有効になっています。        


        読み出した元のクローンデータを使用してください。        

        そうしないと無線機は正しく動作せず、        

        すべての項目の再調整が必要になります。        </translation>
    </message>
    <message>
        <source> Cloning completed.</source>
        <translation> クローンが完了しました。</translation>
    </message>
    <message>
        <source> Err: Cannot read cloning data.</source>
        <translation> エラー: クローンデータを読み込めません。</translation>
    </message>
    <message>
        <source> Err: Cannot write cloning data.</source>
        <translation> エラー: クローンデータを書き込めません。</translation>
    </message>
    <message>
        <source> Err: Illegal information.</source>
        <translation> エラー: 不正な情報です。</translation>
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
        <translation> 無線機をプログラムできません。考えられる原因:

 1) 無線機がクローンされていません。
 2) 無線機の EEPROM が破損しています。
 3) 無線機のリビジョン番号が
    このプログラミングソフトウェアに対応していません。

 1 または 2 の場合は、無線機の工場での
 メンテナンスが必要です。3 の場合は、
 このプログラムで無線機をプログラムすることはできません。

</translation>
    </message>
    <message>
        <source> Terminated cloning.  </source>
        <translation> クローンを中止しました。  </translation>
    </message>
    <message>
        <source> Err: Cannot access RS-232C port.</source>
        <translation> エラー: RS-232C ポートにアクセスできません。</translation>
    </message>
    <message>
        <source> Clone writing succeeded. 

 Turn the transceiver power off and on to use 
 the transceiver under its new conditions.
</source>
        <translation> クローンの書き込みに成功しました。 

 新しい設定で使用するには、無線機の電源を 
 いったん切ってから入れ直してください。
</translation>
    </message>
    <message>
        <source> Check the following:

 - The RS-232C port settings.
 - Cloning cable connections.
 - Transceiver power is ON.</source>
        <translation> 次の点を確認してください:

 - RS-232C ポートの設定
 - クローンケーブルの接続
 - 無線機の電源が ON になっていること</translation>
    </message>
    <message>
        <source> Now reading &lt;- TR</source>
        <translation> 読み込み中 &lt;- TR</translation>
    </message>
    <message>
        <source> Now writing -&gt; TR</source>
        <translation> 書き込み中 -&gt; TR</translation>
    </message>
    <message>
        <source> Read from transceiver</source>
        <translation> 無線機から読み込み</translation>
    </message>
    <message>
        <source> Data has been edited.</source>
        <translation> データは編集されています。</translation>
    </message>
    <message>
        <source>   Write to transceiver     </source>
        <translation>   無線機へ書き込み     </translation>
    </message>
    <message>
        <source> Check the following:<byte value="xd"/>
<byte value="xd"/>
 - The RS-232C port settings.<byte value="xd"/>
 - Cloning cable connections.<byte value="xd"/>
 - Appropriate cloning software for the transceiver is being used.<byte value="xd"/>
 - The revision number of the transceiver.
</source>
        <translation> 次の点を確認してください:<byte value="xd"/>
<byte value="xd"/>
 - RS-232C ポートの設定<byte value="xd"/>
 - クローンケーブルの接続<byte value="xd"/>
 - 無線機に適したクローンソフトウェアを使用していること<byte value="xd"/>
 - 無線機のリビジョン番号
</translation>
    </message>
    <message>
        <source>Cloning</source>
        <translation>クローン</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Illegal ATIS ID Code   </source>
        <translation>不正な ATIS ID コード   </translation>
    </message>
    <message>
        <source>Operation Beep</source>
        <translation>操作音</translation>
    </message>
    <message>
        <source>Auto Backlight</source>
        <translation>オートバックライト</translation>
    </message>
    <message>
        <source>WX Alert</source>
        <translation>WXアラート</translation>
    </message>
    <message>
        <source>Power Save</source>
        <translation>パワーセーブ</translation>
    </message>
    <message>
        <source>LCD Symbol USA</source>
        <translation>LCDシンボル USA</translation>
    </message>
    <message>
        <source>LCD Symbol INT</source>
        <translation>LCDシンボル INT</translation>
    </message>
    <message>
        <source>LCD Symbol CAN</source>
        <translation>LCDシンボル CAN</translation>
    </message>
    <message>
        <source>Scan Function</source>
        <translation>スキャン機能</translation>
    </message>
    <message>
        <source>Scan Timer</source>
        <translation>スキャンタイマー</translation>
    </message>
    <message>
        <source>Auto Scan</source>
        <translation>オートスキャン</translation>
    </message>
    <message>
        <source>Scramble Unit</source>
        <translation>スクランブルユニット</translation>
    </message>
    <message>
        <source>Scramble Code</source>
        <translation>スクランブルコード</translation>
    </message>
    <message>
        <source>Clone Comment</source>
        <translation>クローンコメント</translation>
    </message>
    <message>
        <source>Self Check</source>
        <translation>セルフチェック</translation>
    </message>
    <message>
        <source>ATIS ID Code</source>
        <translation>ATIS IDコード</translation>
    </message>
    <message>
        <source>( 10 Digit Codes )</source>
        <translation>( 10 桁 )</translation>
    </message>
    <message>
        <source>TX Without ATIS</source>
        <translation>ATISなしで送信</translation>
    </message>
    <message>
        <source>Use INT CH</source>
        <translation>INT CH を使用</translation>
    </message>
    <message>
        <source>Use USA CH</source>
        <translation>USA CH を使用</translation>
    </message>
    <message>
        <source>Use CANADA CH</source>
        <translation>CANADA CH を使用</translation>
    </message>
    <message>
        <source>Appear Items in Set-Mode</source>
        <translation>セットモードの表示項目</translation>
    </message>
    <message>
        <source>Auto BackLight</source>
        <translation>オートバックライト</translation>
    </message>
    <message>
        <source>TOT Function</source>
        <translation>TOT機能</translation>
    </message>
    <message>
        <source>PTT during Scan</source>
        <translation>スキャン中のPTT</translation>
    </message>
    <message>
        <source>Dual/Tri Watch</source>
        <translation>デュアル/トライワッチ</translation>
    </message>
    <message>
        <source>TX Power</source>
        <translation>送信出力</translation>
    </message>
    <message>
        <source>Band Extension</source>
        <translation type="unfinished">バンド拡張</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>スキャン</translation>
    </message>
    <message>
        <source>Start Timer 1st (2.0-25.5 sec)</source>
        <translation type="unfinished">開始タイマー 1 (2.0-25.5 sec)</translation>
    </message>
    <message>
        <source>Start Timer 2nd (OFF(0)-255 sec)</source>
        <translation type="unfinished">開始タイマー 2 (OFF(0)-255 sec)</translation>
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
        <translation>使用可能なCHグループ</translation>
    </message>
    <message>
        <source>PowerSave OFF Timer (0.00 - 2.55 sec)</source>
        <translation>パワーセーブ OFF タイマー (0.00 - 2.55 sec)</translation>
    </message>
    <message>
        <source>PowerSave ON Timer1 (0.00 - 2.55 sec)</source>
        <translation>パワーセーブ ON タイマー1 (0.00 - 2.55 sec)</translation>
    </message>
    <message>
        <source>PowerSave ON Timer2 (0.00 - 2.55 sec)</source>
        <translation>パワーセーブ ON タイマー2 (0.00 - 2.55 sec)</translation>
    </message>
    <message>
        <source>Scan Speed (30 - 200 msec)</source>
        <translation>スキャン速度 (30 - 200 msec)</translation>
    </message>
    <message>
        <source>Auto Scan/Watch Scan Timer (1 - 125 sec)</source>
        <translation>オートスキャン/ワッチスキャン タイマー (1 - 125 sec)</translation>
    </message>
    <message>
        <source>TOT Timer (0 - 600 sec)</source>
        <translation>TOTタイマー (0 - 600 sec)</translation>
    </message>
    <message>
        <source>R-Mute Delay (0 - 255 msec)</source>
        <translation>R-Mute 遅延 (0 - 255 msec)</translation>
    </message>
    <message>
        <source>USA Initial</source>
        <translation type="unfinished">USA Initial</translation>
    </message>
    <message>
        <source>T/A mode</source>
        <translation type="unfinished">T/A mode</translation>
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
        <translation>CH禁止(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;TAG</source>
        <translation>&amp;TAG</translation>
    </message>
    <message>
        <source>&amp;Prio</source>
        <translation>優先(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Call</source>
        <translation>コール(&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;H Comment</source>
        <translation>CHコメント(&amp;H)</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>&amp;RX Frequency</source>
        <translation>受信周波数(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Tx Frequency</source>
        <translation>送信周波数(&amp;T)</translation>
    </message>
    <message>
        <source>Channel &amp;Name</source>
        <translation>チャンネル名(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Appear</source>
        <translation>表示(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Comment</source>
        <translation>コメント(&amp;C)</translation>
    </message>
    <message>
        <source>Edit Memory
Edit Memory</source>
        <translation>メモリー編集
メモリー編集</translation>
    </message>
    <message>
        <source>Read From Transceiver
Clone read</source>
        <translation>無線機から読み込み
クローン読み込み</translation>
    </message>
    <message>
        <source>Write to Transceiver
Clone write</source>
        <translation>無線機へ書き込み
クローン書き込み</translation>
    </message>
    <message>
        <source>Read Information
Clone info.</source>
        <translation>情報の読み込み
クローン情報</translation>
    </message>
    <message>
        <source>Common Setting
Common</source>
        <translation>共通設定
共通</translation>
    </message>
    <message>
        <source>Use COM1
COM1</source>
        <translation>COM1 を使用
COM1</translation>
    </message>
    <message>
        <source>Use COM2
COM2</source>
        <translation>COM2 を使用
COM2</translation>
    </message>
    <message>
        <source>Use COM3
COM3</source>
        <translation>COM3 を使用
COM3</translation>
    </message>
    <message>
        <source>Use COM4
COM4</source>
        <translation>COM4 を使用
COM4</translation>
    </message>
    <message>
        <source>Choose the serial device of each COM port
Port Settings</source>
        <translation>各 COM ポートのシリアルデバイスを選択
ポート設定</translation>
    </message>
    <message>
        <source>Change the model to USA
USA</source>
        <translation>機種を USA に変更
USA</translation>
    </message>
    <message>
        <source>Change the model to UK
UK</source>
        <translation>機種を UK に変更
UK</translation>
    </message>
    <message>
        <source>Change the model to FRANCE
FRANCE</source>
        <translation>機種を FRANCE に変更
FRANCE</translation>
    </message>
    <message>
        <source>Change the model to HOLLAND
HOLLAND</source>
        <translation>機種を HOLLAND に変更
HOLLAND</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>新しい文書を作成
新規</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>既存の文書を開く
開く</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>アクティブな文書を保存
保存</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>アクティブな文書を別名で保存
名前を付けて保存</translation>
    </message>
    <message>
        <source>Print the channel plan
Print</source>
        <translation>チャンネルプランを印刷
印刷</translation>
    </message>
    <message>
        <source>Show the channel plan as it will be printed
Print Preview</source>
        <translation>チャンネルプランを印刷イメージで表示
印刷プレビュー</translation>
    </message>
    <message>
        <source>Show how the data differs from a file
Compare</source>
        <translation>データとファイルの相違を表示
比較</translation>
    </message>
    <message>
        <source>List the backups kept around reads and writes; open or compare one
Backups</source>
        <translation>読み込み・書き込みの前後に保存したバックアップを一覧表示し、開くか比較
バックアップ</translation>
    </message>
    <message>
        <source>Read the memory back after every write and compare it with what was sent
Verify after Writing</source>
        <translation>書き込みのたびにメモリーを読み戻し、送信内容と照合
書き込み後に照合</translation>
    </message>
    <message>
        <source>Save the record of every frame of the last clone command, for a support request
Save Protocol Trace</source>
        <translation>直前のクローンコマンドの全フレームの記録をサポート依頼用に保存
プロトコルトレースを保存</translation>
    </message>
    <message>
        <source>Save the channel plan as a PDF file
Export as PDF</source>
        <translation>チャンネルプランを PDF ファイルとして保存
PDFとしてエクスポート</translation>
    </message>
    <message>
        <source>Save the list shown as a CSV file
Export List as CSV</source>
        <translation>表示中の一覧を CSV ファイルとして保存
一覧をCSVにエクスポート</translation>
    </message>
    <message>
        <source>Show what a CSV file changes in the list shown, then apply it
Import List from CSV</source>
        <translation>CSV ファイルによる表示中の一覧の変更内容を表示してから適用
CSVから一覧をインポート</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>この文書を開く</translation>
    </message>
    <message>
        <source>Undo the last edit
Undo</source>
        <translation>直前の編集を元に戻す
元に戻す</translation>
    </message>
    <message>
        <source>Redo the edit that was undone
Redo</source>
        <translation>元に戻した編集をやり直す
やり直し</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>プログラム情報、バージョン番号、著作権を表示
バージョン情報</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>アプリケーションを終了（文書の保存を確認）
終了</translation>
    </message>
    <message>
        <source>List Help topics
Help Topics</source>
        <translation>ヘルプトピックを一覧表示
ヘルプトピック</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>次のペインに切り替え
次のペイン</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>前のペインに戻る
前のペイン</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>ツールバーの表示/非表示を切り替え
ツールバー切り替え</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>ステータスバーの表示/非表示を切り替え
ステータスバー切り替え</translation>
    </message>
    <message>
        <source>Inhibit or release the channel
Inhibit</source>
        <translation>チャンネルを禁止/解除
禁止</translation>
    </message>
    <message>
        <source>Make the channel the priority channel
Priority channel</source>
        <translation>チャンネルを優先チャンネルにする
優先チャンネル</translation>
    </message>
    <message>
        <source>Make the channel the call channel
Call channel</source>
        <translation>チャンネルをコールチャンネルにする
コールチャンネル</translation>
    </message>
    <message>
        <source>Tag or untag the channel for scanning
Scan tag</source>
        <translation>スキャン用のTAGをチャンネルに付ける/外す
スキャンTAG</translation>
    </message>
    <message>
        <source>Inhibit or allow transmitting on the channel
TX inhibit</source>
        <translation>チャンネルでの送信を禁止/許可
送信禁止</translation>
    </message>
    <message>
        <source>Switch POC on or off
POC</source>
        <translation>POC の ON/OFF を切り替え
POC</translation>
    </message>
    <message>
        <source>Switch duplex on or off
Duplex</source>
        <translation>デュプレックスの ON/OFF を切り替え
デュプレックス</translation>
    </message>
    <message>
        <source>Show or hide the weather channel
Appear</source>
        <translation>気象チャンネルの表示/非表示を切り替え
表示</translation>
    </message>
    <message>
        <source>Change model 

All data will be lost.

      OK? 
</source>
        <translation>機種の変更 

すべてのデータが失われます。

      よろしいですか？ 
</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation>予期しないファイル形式です。</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>%1 への変更を保存しますか？</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>Data Files (*.ZCF *.zcf)</source>
        <translation>データファイル (*.ZCF *.zcf)</translation>
    </message>
    <message>
        <source>The data read from the transceiver could not be kept as a backup:
%1

The data is loaded; save it to a file before anything else.</source>
        <translation>無線機から読み込んだデータをバックアップとして保存できませんでした:
%1

データは読み込まれています。ほかの操作の前に、まずファイルに保存してください。</translation>
    </message>
    <message>
        <source>No backup could be kept, so nothing was sent:
%1</source>
        <translation>バックアップを保存できなかったため、何も送信していません:
%1</translation>
    </message>
    <message>
        <source>The transceiver&apos;s memory could not be read and kept before the write, so nothing was sent.</source>
        <translation>書き込み前に無線機のメモリーを読み込んで保存できなかったため、何も送信していません。</translation>
    </message>
    <message>
        <source>Verified: the transceiver holds what was written.</source>
        <translation>照合済み: 無線機には書き込んだ内容が保持されています。</translation>
    </message>
    <message>
        <source> Err: The transceiver holds other data than was written.</source>
        <translation> エラー: 無線機のデータが書き込んだ内容と異なります。</translation>
    </message>
    <message>
        <source> The write did not take: the transceiver holds other data than was written.

 Where it differs (written -&gt; read back):
%1

 What the transceiver holds was kept as a backup:
 %2</source>
        <translation> 書き込みが反映されていません: 無線機のデータが書き込んだ内容と異なります。

 相違点（書き込み -&gt; 読み戻し）:
%1

 無線機の現在の内容はバックアップとして保存しました:
 %2</translation>
    </message>
    <message>
        <source> Cloning completed. Not verified.</source>
        <translation> クローンが完了しました。照合は行われていません。</translation>
    </message>
    <message>
        <source>The write itself succeeded, but it could not be verified: the transceiver&apos;s memory could not be read back.%1</source>
        <translation>書き込み自体は成功しましたが、照合できませんでした: 無線機のメモリーを読み戻せませんでした。%1</translation>
    </message>
    <message>
        <source>The write itself succeeded; it was not verified (the read-back was cancelled).</source>
        <translation>書き込み自体は成功しました。照合は行われていません（読み戻しがキャンセルされました）。</translation>
    </message>
    <message>
        <source>CH ATR</source>
        <translation>CH属性</translation>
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
        <translation>コメント</translation>
    </message>
    <message>
        <source>RX Freq</source>
        <translation>受信周波数</translation>
    </message>
    <message>
        <source>TX Freq</source>
        <translation>送信周波数</translation>
    </message>
    <message>
        <source> WX </source>
        <translation> WX </translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source> ... and %1 more</source>
        <translation> ... ほか %1 件</translation>
    </message>
    <message>
        <source> not Open </source>
        <translation> オープンできません </translation>
    </message>
    <message>
        <source> invarid setting </source>
        <translation> 不正な設定 </translation>
    </message>
    <message>
        <source> write error </source>
        <translation> 書き込みエラー </translation>
    </message>
    <message>
        <source> read error </source>
        <translation> 読み込みエラー </translation>
    </message>
    <message>
        <source> COM Port Error    </source>
        <translation> COMポートエラー    </translation>
    </message>
    <message>
        <source>OZ-K7T channel plan</source>
        <translation>OZ-K7T チャンネルプラン</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>ファイル: %1</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>仕向け: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>日付: %1</translation>
    </message>
    <message>
        <source>%1 CH (%2 in use)</source>
        <translation>%1 CH（使用中 %2）</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Write to &amp;Several Radios…</source>
        <translation>複数の無線機に書き込み(&amp;S)…</translation>
    </message>
    <message>
        <source>Write the data to the radios on several serial ports at once
Write to Several Radios</source>
        <translation>データを複数のシリアルポートの無線機に同時に書き込みます
複数の無線機に書き込み</translation>
    </message>
    <message>
        <source> The transceiver reports the destination %1, the file is %2 data: the transceiver becomes %2.

 Write to it all the same?</source>
        <translation> 無線機の仕向けは %1 ですが、ファイルは %2 のデータです: 無線機は %2 になります。

 それでも書き込みますか?</translation>
    </message>
    <message>
        <source>The transceiver reports the destination %1, the file is %2 data: not written.</source>
        <translation>無線機の仕向けは %1 ですが、ファイルは %2 のデータです: 書き込みません。</translation>
    </message>
    <message>
        <source> Err: No backup could be kept.</source>
        <translation> エラー: バックアップを保存できませんでした。</translation>
    </message>
    <message>
        <source>held by no channel or setting</source>
        <translation>どのチャンネルにも設定にも属さないバイト</translation>
    </message>
    <message>
        <source>stored otherwise than its channel or setting shows</source>
        <translation>チャンネルや設定の表示とは異なる格納</translation>
    </message>
    <message>
        <source>not written to the transceiver</source>
        <translation>無線機に書き込まれない領域</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>別のプログラムが使用中</translation>
    </message>
    <message>
        <source>device %1: %2</source>
        <translation>デバイス %1: %2</translation>
    </message>
    <message>
        <source>opens now; it may have been busy or unplugged</source>
        <translation>現在は開けます。使用中だったか、外れていた可能性があります</translation>
    </message>
    <message>
        <source>%1 belongs to the group &quot;%2&quot;: join it with &quot;%3&quot;, then log out and in again</source>
        <translation>%1 はグループ「%2」に属しています。「%3」で参加し、ログアウトして再度ログインしてください</translation>
    </message>
    <message>
        <source>%1 is held by process %2</source>
        <translation>%1 はプロセス %2 が使用しています</translation>
    </message>
    <message>
        <source>warning: %1 is running; it is known to take USB serial adapters for itself (stop or uninstall it if the cable is not found or is busy)</source>
        <translation>警告: %1 が動作中です。USB シリアルアダプターを占有することが知られています (ケーブルが見つからない、または使用中の場合は停止またはアンインストールしてください)</translation>
    </message>
    <message>
        <source>only one channel in use</source>
        <translation>使用中のチャンネルが1つだけ</translation>
    </message>
    <message>
        <source>priority channel</source>
        <translation>優先チャンネル</translation>
    </message>
    <message>
        <source>call channel</source>
        <translation>呼出チャンネル</translation>
    </message>
    <message>
        <source>inhibited channel</source>
        <translation>禁止チャンネル</translation>
    </message>
    <message>
        <source>no duplex setting</source>
        <translation>デュプレックス設定なし</translation>
    </message>
    <message>
        <source>no such channel</source>
        <translation>該当するチャンネルなし</translation>
    </message>
    <message>
        <source>Rows changed: %1.</source>
        <translation>変更した行: %1。</translation>
    </message>
    <message>
        <source>%1
Cannot find this file.
Please verify that the correct path and file name are given.</source>
        <translation>%1
このファイルが見つかりません。
パスとファイル名が正しいか確認してください。</translation>
    </message>
    <message>
        <source>the settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>the %1 list</source>
        <translation>%1 リスト</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 または %2</translation>
    </message>
    <message>
        <source>%1 holds %2, not %3</source>
        <translation>%1 には %3 ではなく %2 が入っています</translation>
    </message>
    <message>
        <source>the columns of the %1 list</source>
        <translation>%1 リストの列</translation>
    </message>
    <message>
        <source>%1 stored as &quot;%2&quot;: %3</source>
        <translation>%1 は「%2」として保存: %3</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <translation>%1 は拒否: %2</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>拒否: %1</translation>
    </message>
    <message>
        <source>the lists and settings</source>
        <translation>リストと設定</translation>
    </message>
    <message>
        <source>&quot;---&quot; marks an inhibited channel in every flag column (TAG, TXINH, POC, DUP) or in none</source>
        <translation>「---」は禁止チャンネルを示し、すべてのフラグ列 (TAG, TXINH, POC, DUP) に書くか、どれにも書かないかのどちらかです</translation>
    </message>
    <message>
        <source>an inhibited channel shows &quot;---&quot; here; give its flags to put it in use</source>
        <translation>禁止チャンネルはここに「---」と表示されます。使用するにはフラグを指定してください</translation>
    </message>
    <message>
        <source>a free channel row is duplex when its two frequencies differ; change them in the FREE list</source>
        <translation>フリーチャンネルの行は 2 つの周波数が異なるとデュプレックスになります。FREE リストで変更してください</translation>
    </message>
    <message>
        <source>an A channel&apos;s duplex setting cannot be changed</source>
        <translation>A チャンネルのデュプレックス設定は変更できません</translation>
    </message>
    <message>
        <source>not P, C, P C or empty</source>
        <translation>P、C、P C、空欄のいずれでもありません</translation>
    </message>
    <message>
        <source>the last channel in use cannot be inhibited</source>
        <translation>使用中の最後のチャンネルは禁止にできません</translation>
    </message>
    <message>
        <source>the Settings table needs the columns Path and Text</source>
        <translation>Settings 表には Path 列と Text 列が必要です</translation>
    </message>
    <message>
        <source>no setting of this path (see the export for the paths)</source>
        <translation>このパスの設定はありません (パスはエクスポートを参照)</translation>
    </message>
    <message>
        <source>%1 MHz is outside %2</source>
        <translation>%1 MHz は %2 の範囲外です</translation>
    </message>
    <message>
        <source>%1 in steps of 6.25 kHz</source>
        <translation>%1 (6.25 kHz ステップ)</translation>
    </message>
    <message>
        <source>longer than %1 characters</source>
        <translation>%1 文字を超えています</translation>
    </message>
    <message>
        <source>%1 shows as a space</source>
        <translation>%1 は空白で表示されます</translation>
    </message>
    <message>
        <source>%1 becomes %2</source>
        <translation>%1 は %2 になります</translation>
    </message>
    <message>
        <source>the radio cannot show every character: %1</source>
        <translation>無線機はすべての文字を表示できません: %1</translation>
    </message>
    <message>
        <source>%1 MHz is off the 6.25 kHz raster; the channel below it is %2</source>
        <translation>%1 MHz は 6.25 kHz のグリッドから外れています。その下のチャンネルは %2 です</translation>
    </message>
    <message>
        <source>%1 MHz is off the 1 Hz step; the channel below it is %2</source>
        <translation>%1 MHz は 1 Hz ステップから外れています。その下のチャンネルは %2 です</translation>
    </message>
    <message>
        <source>%1 is not allowed here</source>
        <translation>%1 はここでは使えません</translation>
    </message>
    <message>
        <source>%1 is outside %2</source>
        <translation>%1 は %2 の範囲外です</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>「%1」に書き込めません: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>「%1」を読み込めません: %2</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>「%1」を開けません: %2</translation>
    </message>
    <message>
        <source>Cannot write the clone data</source>
        <translation>クローンデータを書き込めません</translation>
    </message>
    <message>
        <source>Cannot read the clone data</source>
        <translation>クローンデータを読み込めません</translation>
    </message>
    <message>
        <source>not a regular file or a readable stream</source>
        <translation>通常のファイルでも読み取り可能なストリームでもありません</translation>
    </message>
    <message>
        <source>no program writes to this pipe</source>
        <translation>このパイプに書き込むプログラムがありません</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;</source>
        <translation>「%1」を読み込めません</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2 files of that name exist</source>
        <translation>「%1」に書き込めません: この名前のファイルがすでに %2 個あります</translation>
    </message>
    <message>
        <source>%1: row %2</source>
        <translation>%1: %2 行目</translation>
    </message>
    <message>
        <source>%1: line %2</source>
        <translation>%1: %2 行目</translation>
    </message>
    <message>
        <source>%1, column %2</source>
        <translation>%1、%2 列目</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Left out: %1 (%2).</source>
        <translation>対象外: %1 (%2)。</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste...</source>
        <translation>貼り付け(&amp;P)...</translation>
    </message>
    <message>
        <source>The clipboard holds no rows of a list.</source>
        <translation>クリップボードにリストの行がありません。</translation>
    </message>
    <message>
        <source>Rows on the clipboard: %1. Rows from %2 to the end of the list: %3.</source>
        <translation>クリップボードの行: %1。%2 からリストの最後までの行: %3。</translation>
    </message>
    <message>
        <source>Rows on the clipboard: %1. Rows selected: %2.</source>
        <translation>クリップボードの行: %1。選択した行: %2。</translation>
    </message>
    <message>
        <source>Copy the selected rows, for a spreadsheet or another list
Copy</source>
        <translation>選択した行をコピーします (表計算ソフトや別のリスト用)
コピー</translation>
    </message>
    <message>
        <source>Put rows from the clipboard onto the selected rows, after showing what changes
Paste</source>
        <translation>変更内容を表示してから、クリップボードの行を選択した行に貼り付けます
貼り付け</translation>
    </message>
    <message>
        <source> The write did not take: the transceiver holds other data than was written.

 Where it differs (written -&gt; read back):
%1

 What the transceiver holds could not be kept as a backup:
 %2</source>
        <translation> 書き込みが反映されていません: 無線機のデータが書き込んだ内容と異なります。

 相違点（書き込み -&gt; 読み戻し）:
%1

 無線機の現在の内容をバックアップとして保存できませんでした:
 %2</translation>
    </message>
    <message>
        <source>no %1 column: rows are found by it (or by a Row column)</source>
        <translation>%1 列がありません: 行はこの列 (または Row 列) で探します</translation>
    </message>
    <message>
        <source>not %1 or empty</source>
        <translation>%1 でも空欄でもありません</translation>
    </message>
    <message>
        <source>a line break inside a quoted cell</source>
        <translation>引用符で囲まれたセル内の改行</translation>
    </message>
    <message>
        <source>a cell of %1 bytes (at most %2)</source>
        <translation>%1 バイトのセル (最大 %2)</translation>
    </message>
    <message>
        <source>a NUL byte: UTF-16 text or a binary file, not UTF-8 text</source>
        <translation>NUL バイト: UTF-8 テキストではなく、UTF-16 テキストまたはバイナリファイルです</translation>
    </message>
    <message>
        <source>bytes that are not UTF-8 text</source>
        <translation>UTF-8 テキストではないバイト</translation>
    </message>
    <message>
        <source>a quote that does not open or close a quoted cell</source>
        <translation>セルの開始にも終了にもならない引用符</translation>
    </message>
    <message>
        <source>a quoted cell that is never closed</source>
        <translation>閉じられていない引用符付きセル</translation>
    </message>
    <message>
        <source>another command is changing it; nothing was changed</source>
        <translation>別のコマンドが変更中です。何も変更していません</translation>
    </message>
    <message>
        <source>Cannot lock &quot;%1&quot;: %2</source>
        <translation>「%1」をロックできません: %2</translation>
    </message>
    <message>
        <source>Cannot create a temporary file in %1: %2</source>
        <translation>%1 に一時ファイルを作成できません: %2</translation>
    </message>
    <message>
        <source>printing</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>%1 バイトを超えています</translation>
    </message>
    <message>
        <source>a field longer than %1 characters</source>
        <translation>%1 文字を超えるフィールドがあります</translation>
    </message>
    <message>
        <source>the %1 column cannot be changed; this row shows %2</source>
        <translation>%1 列は変更できません。この行の表示は %2 です</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>%1 行目</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>%1 行目</translation>
    </message>
    <message>
        <source>%1, column %2 (%3)</source>
        <translation>%1、%2 列目 (%3)</translation>
    </message>
    <message>
        <source>%1; stored as %2</source>
        <translation>%1。%2 として保存</translation>
    </message>
    <message>
        <source>the %1 table is empty: a header row naming its columns (%2) is required</source>
        <translation>%1 表が空です: 列名 (%2) を並べた見出し行が必要です</translation>
    </message>
    <message>
        <source>no such column in the %1 list (%2)</source>
        <translation>%1 リストにこの列はありません (%2)</translation>
    </message>
    <message>
        <source>a second column of this title (the first is column %1)</source>
        <translation>同じ見出しの 2 つ目の列です (1 つ目は %1 列目)</translation>
    </message>
    <message>
        <source>no header row: the first row must name the columns (%1)</source>
        <translation>見出し行がありません: 最初の行に列名 (%1) が必要です</translation>
    </message>
    <message>
        <source>%1 cells where the header names %2</source>
        <translation>セルが %1 個あります (見出しは %2 個)</translation>
    </message>
    <message>
        <source>no such channel in the %1 list</source>
        <translation>%1 リストにこのチャンネルはありません</translation>
    </message>
    <message>
        <source>a second row for channel %1 (the first is on line %2)</source>
        <translation>チャンネル %1 の 2 つ目の行です (1 つ目は %2 行目)</translation>
    </message>
    <message>
        <source>channel %1&apos;s comment is shared by INT, USA and CAN, and line %2 gives another</source>
        <translation>チャンネル %1 のコメントは INT・USA・CAN で共通ですが、%2 行目は別のコメントを指定しています</translation>
    </message>
    <message>
        <source>a second priority channel (line %1 has one)</source>
        <translation>2 つ目の優先チャンネルです (%1 行目にあります)</translation>
    </message>
    <message>
        <source>a group always has one priority channel: mark another channel to move it there</source>
        <translation>グループには常に優先チャンネルが 1 つあります: 移すには別のチャンネルに印を付けてください</translation>
    </message>
    <message>
        <source>the priority channel cannot be inhibited</source>
        <translation>優先チャンネルは禁止にできません</translation>
    </message>
    <message>
        <source>a second call channel (line %1 has one)</source>
        <translation>2 つ目の呼出チャンネルです (%1 行目にあります)</translation>
    </message>
    <message>
        <source>a group always has one call channel: mark another channel to move it there</source>
        <translation>グループには常に呼出チャンネルが 1 つあります: 移すには別のチャンネルに印を付けてください</translation>
    </message>
    <message>
        <source>the call channel cannot be inhibited</source>
        <translation>呼出チャンネルは禁止にできません</translation>
    </message>
    <message>
        <source>a second %1 table</source>
        <translation>2 つ目の %1 表です</translation>
    </message>
    <message>
        <source>a second row for this setting (the first is on line %1)</source>
        <translation>この設定の 2 つ目の行です (1 つ目は %1 行目)</translation>
    </message>
    <message>
        <source>%1 is a maker adjustment: it changes only in maker-reserve mode</source>
        <translation>%1 はメーカー調整値です: メーカー予約モードでのみ変更できます</translation>
    </message>
    <message>
        <source>no header row: the first row must begin with &quot;Table&quot; and name the columns</source>
        <translation>見出し行がありません: 最初の行は「Table」で始まり、列名を並べる必要があります</translation>
    </message>
    <message>
        <source>a row of &quot;%1&quot; under the header of &quot;%2&quot;</source>
        <translation>「%2」の見出しの下に「%1」の行があります</translation>
    </message>
    <message>
        <source>no table &quot;%1&quot; (INT, USA, CAN, FREE, WX, Settings)</source>
        <translation>「%1」という表はありません (INT、USA、CAN、FREE、WX、Settings)</translation>
    </message>
    <message>
        <source>%1 digits 0-9</source>
        <translation>0-9 の数字 %1 桁</translation>
    </message>
    <message>
        <source>space</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>up to %1 characters</source>
        <translation>%1 文字まで</translation>
    </message>
    <message>
        <source>up to %1 characters: %2</source>
        <translation>%1 文字まで: %2</translation>
    </message>
    <message>
        <source>position %1: %2</source>
        <translation>%1 文字目: %2</translation>
    </message>
    <message>
        <source>positions %1-%2: %3</source>
        <translation>%1-%2 文字目: %3</translation>
    </message>
    <message>
        <source>any text</source>
        <translation>任意のテキスト</translation>
    </message>
    <message>
        <source>%1 is not a frequency in MHz (like 156.80000)</source>
        <translation>%1 は MHz 単位の周波数ではありません (例: 156.80000)</translation>
    </message>
    <message>
        <source>%1 is not one of %2 (a value goes with PATH:=NUMBER)</source>
        <translation>%1 は %2 のいずれでもありません (値は PATH:=NUMBER で指定)</translation>
    </message>
    <message>
        <source>%1 is not one of %2</source>
        <translation>%1 は %2 のいずれでもありません</translation>
    </message>
    <message>
        <source>%1 is not a number in %2</source>
        <translation>%1 は %2 の範囲の数値ではありません</translation>
    </message>
    <message>
        <source>%1 is not %2 digits 0-9</source>
        <translation>%1 は 0-9 の数字 %2 桁ではありません</translation>
    </message>
    <message>
        <source>a group has no value of its own</source>
        <translation>グループ自体には値がありません</translation>
    </message>
    <message>
        <source>takes text (PATH=TEXT), not a number</source>
        <translation>数値ではなくテキスト (PATH=TEXT) を指定します</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; does not read back: %2</source>
        <translation>バックアップ「%1」を読み戻せません: %2</translation>
    </message>
    <message>
        <source>No clone file support</source>
        <translation>クローンファイルを扱えません</translation>
    </message>
    <message>
        <source>The data read back was refused: %1</source>
        <translation>読み戻したデータは受け付けられませんでした: %1</translation>
    </message>
    <message>
        <source>%1; no channel list is</source>
        <translation>%1。これほど大きなチャンネルリストはありません</translation>
    </message>
    <message>
        <source>%1 text (by its byte-order mark); save it as UTF-8</source>
        <translation>%1 のテキストです (バイト順マークによる)。UTF-8 で保存してください</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>メモリが足りません</translation>
    </message>
    <message>
        <source>larger than %1 kB</source>
        <translation>%1 kB を超えています</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>%1 バイトを超えています</translation>
    </message>
    <message>
        <source>cannot load the %1 module %2: %3</source>
        <translation>%1モジュール %2 を読み込めません: %3</translation>
    </message>
    <message>
        <source>unknown reason</source>
        <translation>原因不明</translation>
    </message>
    <message>
        <source>the %1 module %2 is not this version&apos;s</source>
        <translation>%1モジュール %2 はこのバージョンのものではありません</translation>
    </message>
    <message>
        <source>the %1 module %2 is not installed (looked for %3)</source>
        <translation>%1モジュール %2 がインストールされていません (検索先: %3)</translation>
    </message>
    <message>
        <source>not a serial device (%1)</source>
        <translation>シリアルデバイスではありません (%1)</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>通常のファイル</translation>
    </message>
    <message>
        <source>not a character device</source>
        <translation>キャラクターデバイスではありません</translation>
    </message>
</context>
<context>
    <name>EditDialogs</name>
    <message>
        <source>(various)</source>
        <translation>(複数)</translation>
    </message>
    <message>
        <source>%1 to %2, %3 rows</source>
        <translation>%1 ～ %2、%3 行</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>PR-K7T Help</source>
        <translation>PR-K7T ヘルプ</translation>
    </message>
</context>
<context>
    <name>ImportReportDialog</name>
    <message>
        <source>Import from %1</source>
        <translation>%1 からインポート</translation>
    </message>
    <message>
        <source>What %1 changes in %2:</source>
        <translation>%1 による %2 の変更:</translation>
    </message>
    <message>
        <source>Changes and refused cells</source>
        <translation>変更と拒否されたセル</translation>
    </message>
    <message>
        <source>1 cell refused.</source>
        <translation>1 個のセルが拒否されました。</translation>
    </message>
    <message>
        <source>%1 cells refused.</source>
        <translation>%1 個のセルが拒否されました。</translation>
    </message>
    <message>
        <source>Nothing can be imported until the file is corrected.</source>
        <translation>ファイルを修正するまでインポートできません。</translation>
    </message>
    <message>
        <source>The file changes nothing.</source>
        <translation>このファイルによる変更はありません。</translation>
    </message>
    <message>
        <source>1 cell changes.</source>
        <translation>1 個のセルが変更されます。</translation>
    </message>
    <message>
        <source>%1 cells change.</source>
        <translation>%1 個のセルが変更されます。</translation>
    </message>
    <message>
        <source>Apply makes the import one step that Edit &gt; Undo takes back.</source>
        <translation>適用すると、インポートは 編集 &gt; 元に戻す で一度に取り消せる 1 つの操作になります。</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>適用(&amp;A)</translation>
    </message>
</context>
<context>
    <name>ImportReportModel</name>
    <message>
        <source>(none)</source>
        <translation>（なし）</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>行</translation>
    </message>
    <message>
        <source>List</source>
        <translation>一覧</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>変更前</translation>
    </message>
    <message>
        <source>New</source>
        <translation>変更後</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>備考</translation>
    </message>
</context>
<context>
    <name>InformationDialog</name>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>&amp;Model</source>
        <translation>機種(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Comment</source>
        <translation>コメント(&amp;C)</translation>
    </message>
</context>
<context>
    <name>ListFileCommands</name>
    <message>
        <source>Export as PDF</source>
        <translation>PDFとしてエクスポート</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf *.PDF)</source>
        <translation>PDF ファイル (*.pdf *.PDF)</translation>
    </message>
    <message>
        <source>
Cannot be written.</source>
        <translation>
書き込めません。</translation>
    </message>
    <message>
        <source>Export List as CSV</source>
        <translation>一覧をCSVにエクスポート</translation>
    </message>
    <message>
        <source>CSV Files (*.csv *.CSV)</source>
        <translation>CSV ファイル (*.csv *.CSV)</translation>
    </message>
    <message>
        <source>Import List from CSV</source>
        <translation>CSVから一覧をインポート</translation>
    </message>
    <message>
        <source>CSV Files (*.csv *.CSV);;All Files (*)</source>
        <translation>CSV ファイル (*.csv *.CSV);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>%1.

Show the %2 list and import the file into it?</source>
        <translation>%1.

%2 の一覧を表示して、ファイルをインポートしますか？</translation>
    </message>
    <message>
        <source>

Nothing was imported.</source>
        <translation>

インポートは行われませんでした。</translation>
    </message>
</context>
<context>
    <name>ListPaste</name>
    <message>
        <source>

Nothing was pasted.</source>
        <translation>

何も貼り付けませんでした。</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>クリップボード</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
</context>
<context>
    <name>MultiWriteWindow</name>
    <message>
        <source>Waiting</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Asking the radio</source>
        <translation>無線機に問い合わせ中</translation>
    </message>
    <message>
        <source>Reading its memory first</source>
        <translation>先にメモリーを読み込み中</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>読み込み中</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>書き込み中</translation>
    </message>
    <message>
        <source>Reading back</source>
        <translation>読み戻し中</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>更新(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>開始(&amp;S)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">キャンセル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Write to Several Radios</source>
        <translation>複数の無線機に書き込み</translation>
    </message>
    <message>
        <source>Tick the serial ports with a radio on their cloning cable, then Start. Every radio gets the open document, as Write does for one.</source>
        <translation>クローンケーブルに無線機がつながっているシリアルポートにチェックを付け、[開始] を押してください。各無線機には、1 台への書き込みと同じく、開いている文書が書き込まれます。</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished">説明</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>無線機</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>No serial port found. Connect the cloning cables, then Refresh.</source>
        <translation>シリアルポートが見つかりません。クローンケーブルを接続してから [更新] を押してください。</translation>
    </message>
    <message>
        <source>Writing to the radios...</source>
        <translation>無線機に書き込み中...</translation>
    </message>
    <message>
        <source>Stopping the writes...</source>
        <translation>書き込みを停止中...</translation>
    </message>
    <message>
        <source>Radios written: %1 of %2.</source>
        <translation>書き込んだ無線機: %2 台中 %1 台。</translation>
    </message>
    <message>
        <source>Failed: %1.</source>
        <translation>失敗: %1。</translation>
    </message>
    <message>
        <source>Cancelled: %1.</source>
        <translation>キャンセル: %1。</translation>
    </message>
    <message>
        <source>&amp;Add Port…</source>
        <translation>ポートを追加(&amp;A)…</translation>
    </message>
    <message>
        <source>Add Port</source>
        <translation>ポートを追加</translation>
    </message>
    <message>
        <source>Device of the serial port (as --port takes it):</source>
        <translation>シリアルポートのデバイス (--port と同じ指定):</translation>
    </message>
</context>
<context>
    <name>PortSettingsDialog</name>
    <message>
        <source>Port Settings</source>
        <translation>ポート設定</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished">説明</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>USB id</source>
        <translation>USB ID</translation>
    </message>
    <message>
        <source>Stable name</source>
        <translation>固定名</translation>
    </message>
    <message>
        <source>Ports of the COM Port menu</source>
        <translation>COMポート メニューのポート</translation>
    </message>
    <message>
        <source>COM&amp;%1</source>
        <translation>COM&amp;%1</translation>
    </message>
    <message>
        <source>A stable name (/dev/serial/by-id/...) stays with the same USB cable whichever socket it is plugged into.</source>
        <translation>固定名 (/dev/serial/by-id/...) は、どの差し込み口に挿しても同じ USB ケーブルに対応します。</translation>
    </message>
    <message>
        <source>Serial ports found:</source>
        <translation>見つかったシリアルポート:</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Printing is not available: %1.</source>
        <translation>印刷できません: %1。</translation>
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
        <translation> FREE CH   </translation>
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
        <translation>機種 %1</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>%1 を元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>%1 をやり直す(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
</context>
<context>
    <name>k7t::LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>言語(&amp;L)</translation>
    </message>
    <message>
        <source>The language changes when PR-K7T is started again.</source>
        <translation>言語は PR-K7T の次回起動時に切り替わります。</translation>
    </message>
    <message>
        <source>Follow the Desktop</source>
        <translation>デスクトップに従う</translation>
    </message>
</context>
</TS>
