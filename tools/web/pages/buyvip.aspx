<html><head><meta charset="utf-8"><title>buyvip</title></head>
<body style="font-size:13px">
<p><b>购买会员</b></p>
<p>本地页面服务的购买页：会员享有双倍积分、护身符和每日签到。</p>
<p><a href="brvapp://memberclose/">关闭</a></p>
</body></html>
